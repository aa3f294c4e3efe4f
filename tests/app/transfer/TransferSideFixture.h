#pragma once

#include "tests/app/support/TestDesktop.h"
#include "tests/support/TransferFixture.h"

#include <QStringList>

namespace Testing {

/// Runs a test once for downloads and once for uploads, with the real engine. The service holds every run until the
/// test lets it end.
class TransferSideFixture : public TransferFixture, protected TestDesktop, public testing::WithParamInterface<bool>
{
protected:
    TransferSideFixture();

    static bool IsDownload() { return GetParam(); }

    /// Asks for a transfer of each of these files, and waits until the engine has them all.
    void Add(const QStringList& names);
    /// Puts the file where its transfer takes it from.
    void PutSource(const QString& name);
    /// Makes the file's transfer fail.
    void RemoveSource(const QString& name);
    /// Lets the runs go on until this file's first has ended, and no further.
    void Finish(const QString& name);
    /// Until the engine has so many tasks in each state.
    static void WaitForCounts(TaskCount counts, std::source_location caller = std::source_location::current());
    /// Writes completed tasks "old1", "old2", ... into the database, the oldest first.
    void StoreCompleted(int count);
};

/// Names the two runs of a test.
std::string SideName(const testing::TestParamInfo<bool>& info);

} // namespace Testing
