#pragma once

#include "platform/Errors.h"
#include "platform/SqlConnection.h"
#include "platform/WorkerPool.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace Platform {

/// A SQLite connection behind a serial worker: whatever is asked of it, opening another file included, happens in the
/// order of the calls, whether or not they are awaited. Destruction waits until all of it is done.
class Database
{
public:
    /// Creates what the file's schema lacks.
    using EnsureSchema = std::function<void(SqlConnection&)>;

    /// Opens the file in place of any earlier one, creating it when it is missing, and ensures its schema. A file that
    /// SQLite finds damaged is never deleted: it is renamed in its folder, with its journal, to a name that says so and
    /// when, and a new one takes its place. Yields that name then, and nothing for a sound file.
    QCoro::Task<std::optional<QString>> Open(QString path, EnsureSchema ensureSchema)
    {
        mWasOpened = true;
        return mWorker.Run([this, path, ensureSchema] { return Connect(path, ensureSchema); });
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
    std::optional<QString> Connect(const QString& path, const EnsureSchema& ensureSchema);
    void ConnectAndEnsureSchema(const QString& path, const EnsureSchema& ensureSchema);

    bool mWasOpened = false;
    std::optional<SqlConnection> mConnection;
    WorkerPool mWorker{1};
};

} // namespace Platform
