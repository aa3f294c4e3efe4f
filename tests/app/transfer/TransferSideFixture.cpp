/*
 * Holds the service's replies back so that a test decides when each transfer moves. The
 * constructor scripts the stalls, Add starts transfers from generated files, and Finish releases
 * stalled requests until the wanted run has ended. Completed tasks can also be written straight
 * into the database, without any run.
 */
#include "tests/app/transfer/TransferSideFixture.h"

#include "platform/Format.h"
#include "tests/support/TestData.h"

#include <QFile>

#include <algorithm>

namespace Testing {

using namespace DevService;

namespace {

QByteArray ContentOf(const QString& name)
{
    // The seed depends on the name alone, so PutSource restores exactly the bytes that Add stored.
    return RandomBytes(2048, static_cast<quint32>(qHash(name, 0)));
}

} // namespace

TransferSideFixture::TransferSideFixture()
{
    mService.Script(RequestKind::Download, Fault::Stall{}, Every());
    mService.Script(RequestKind::Precreate, Fault::Stall{}, Every());
}

void TransferSideFixture::Add(const QStringList& names)
{
    for (const QString& name : names) {
        if (IsDownload())
            AddDownload(PutCloudFile("/" + name, ContentOf(name)));
        else
            AddUpload(PutLocalFile(name, ContentOf(name)));
    }
}

void TransferSideFixture::PutSource(const QString& name)
{
    if (IsDownload())
        PutCloudFile("/" + name, ContentOf(name));
    else
        PutLocalFile(name, ContentOf(name));
}

void TransferSideFixture::RemoveSource(const QString& name)
{
    ASSERT_TRUE(IsDownload() ? mService.Files().Remove("/" + name.toStdString())
                             : QFile::remove(PathOf("sources/" + name)));
}

void TransferSideFixture::Finish(const QString& name)
{
    const auto isItsEnd = [&](const RunEnd& end) { return end.task->ServerPath() == "/" + name; };
    WaitUntil([&] {
        // Checked before each release, so nothing more is let go once the end is recorded. Ends
        // from earlier runs count too; clear mEnds before waiting for a second run.
        if (std::ranges::any_of(mEnds, isItsEnd))
            return true;
        mService.ReleaseStalls();
        return false;
    });
}

void TransferSideFixture::WaitForCounts(TaskCount counts, std::source_location caller)
{
    WaitUntil([&] { return Transfer().GetTaskCount(IsDownload()) == counts; }, caller);
}

void TransferSideFixture::StoreCompleted(int count)
{
    // The row number serves as the update time, which makes "old1" the oldest.
    QueryTaskDatabase(Platform::Format(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0}) "
        "INSERT INTO transfer_task (type, status, size, error_code, update_time, local_path, server_path) "
        "SELECT {1}, 6, 10, 0, i, '/old' || i, '/old' || i FROM n",
        count, IsDownload() ? 1 : 2));
}

std::string SideName(const testing::TestParamInfo<bool>& info)
{
    // Test names may hold only letters, digits and underscores.
    return info.param ? "Downloads" : "Uploads";
}

} // namespace Testing
