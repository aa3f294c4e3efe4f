#pragma once

#include "platform/Errors.h"
#include "platform/SqlConnection.h"
#include "platform/WorkerPool.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Platform {

/// A SQLite connection behind a serial worker: whatever is asked of it, opening another file included, happens in the
/// order of the calls, whether or not they are awaited. Destruction waits until all of it is done.
class Database
{
public:
    /// Opens the file in place of any earlier one, creating it when it is missing.
    QCoro::Task<void> Open(const QString& path)
    {
        mWasOpened = true;
        return mWorker.Run([this, path] { mConnection.emplace(path); });
    }

    bool WasOpened() const { return mWasOpened; }

    /// Runs the work with the SqlConnection on the worker. Fails with InvalidOperation while no file is open.
    template <typename Work>
    auto Run(Work work)
    {
        return mWorker.Run([this, job = std::move(work)] {
            if (!mConnection)
                throw InvalidOperation("The database is not open.");
            return job(*mConnection);
        });
    }

private:
    bool mWasOpened = false;
    std::optional<SqlConnection> mConnection;
    WorkerPool mWorker{1};
};

} // namespace Platform
