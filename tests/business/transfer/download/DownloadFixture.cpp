/*
 * Sets up one cloud file and one download task, and lets a test start, stall, pause and end runs
 * of the real processor. The recording owner keeps the stored checkpoint between runs, so a second
 * start resumes where the first left off. NewTask replaces owner and command and empties folder,
 * script and log, so faults must be scripted after it and before the start.
 */
#include "tests/business/transfer/download/DownloadFixture.h"

#include "platform/Async.h"

#include <QDir>
#include <QFileInfo>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

using namespace Testing;
namespace Fault = DevService::Fault;

// The cast relies on the fixture making no other kind of command.
QCoro::Task<void> RecordingOwner::LoadProcessorState(std::shared_ptr<TaskCmd> cmd)
{
    static_cast<DownloadCmd&>(*cmd).SetState(stored);
    co_return;
}

// The state is recorded before the gate is waited for, so a test can read it while the run still
// hangs in the save.
QCoro::Task<void> RecordingOwner::SaveProcessorState(std::shared_ptr<TaskCmd> cmd)
{
    stored = static_cast<DownloadCmd&>(*cmd).State();
    return saveGate.Wait();
}

bool RecordingOwner::IsLocalPathClaimed(const ITaskCmd&, const QString& localPath) const
{
    return claimedPaths.contains(localPath);
}

// A successful claim changes the command's path but is not added to claimedPaths, which belongs to
// the test.
QCoro::Task<bool> RecordingOwner::ClaimLocalPath(std::shared_ptr<TaskCmd> cmd, QString localPath)
{
    if (claimedPaths.contains(localPath))
        co_return false;
    cmd->SetLocalPath(localPath);
    co_return true;
}

void DownloadFixture::TearDown()
{
    if (mProcessor) {
        // A run waiting for a pending save could not finish, so the gate opens before the
        // processor is put to sleep.
        mOwner->saveGate.Succeed();
        mProcessor->Sleep();
    }
    ServiceFixture::TearDown();
}

void DownloadFixture::NewTask(qint64 size, const QString& name)
{
    mContent = RandomBytes(size);
    const DevService::Entry entry = mService.Files().PutFile('/' + name.toStdString(), mContent.toStdString());
    NewTask(Folder() + '/' + name, '/' + name, size, QString::fromStdString(entry.md5));
}

void DownloadFixture::NewTask(const QString& localPath, const QString& serverPath, qint64 size, const QString& md5)
{
    // Work left over from an earlier run could still write to the folder or the log, so it must
    // end before both are emptied.
    WaitUntil([] { return Platform::SpawnedOperationCount() == 0; });
    QDir(Folder()).removeRecursively();
    mService.ClearScript();
    mService.ClearReceived();
    mOwner = std::make_shared<RecordingOwner>();
    mCmd = std::make_shared<DownloadCmd>(1, localPath, serverPath, size, md5);
}

void DownloadFixture::Start()
{
    // Old codes would make End return at once with the result of the previous run.
    mOwner->endCodes.clear();
    mProcessor = std::make_shared<DownloadProcessor>(mOwner, mCmd);
    mProcessor->Start();
}

int DownloadFixture::End()
{
    WaitUntil([this] { return !mOwner->endCodes.isEmpty(); });
    return mOwner->endCodes.first();
}

int DownloadFixture::Run()
{
    Start();
    return End();
}

void DownloadFixture::StartAndStallAt(qint64 size)
{
    // The stall counts bytes of the reply, which begins at the resume point. With 100000 bytes
    // stored and a target of 200000, it comes after 100000 more.
    mService.Script(Kind::Download, Fault::Stall{size - mOwner->stored.LastCrc32Size});
    Start();
    WaitUntil([&] { return QFileInfo(CachePath()).size() == size && mService.StalledCount() > 0; });
}

void DownloadFixture::PauseAt(qint64 size)
{
    StartAndStallAt(size);
    mProcessor->Pause();
    EXPECT_EQ(End(), 1000001);
    // The held-up connection must be gone before the log is cleared, so that it does not run into
    // the next run.
    WaitUntil([this] { return mService.StalledCount() == 0; });
    mService.ClearReceived();
}

void DownloadFixture::WaitForFirstRequests()
{
    WaitUntil([this] { return mService.Count(Kind::Download) > 0 && mService.Count(Kind::LocateDownload) > 0; });
}

void DownloadFixture::RefuseDefaultLink()
{
    mService.Script(Kind::Download, Fault::StorageError(500, 31021));
}

QString DownloadFixture::CachePath() const
{
    const QString plain = mCmd->LocalPath() + CACHE_SUFFIX;
    const QFileInfo info(plain);
    // A file name may have 255 bytes in UTF-8, not characters. The suffix takes 25, so names of up
    // to 230 bytes keep their plain form.
    if (info.fileName().toUtf8().size() <= 255)
        return plain;
    const QStringList found = info.dir().entryList({QString("*") + CACHE_SUFFIX}, QDir::Files | QDir::Hidden);
    // With no match or several the path is empty, which callers see as a file that does not exist.
    return found.size() == 1 ? info.dir().filePath(found[0]) : QString();
}

QStringList DownloadFixture::FolderEntries() const
{
    // Hidden and system entries are listed too, so that no leftover goes unnoticed.
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

testing::AssertionResult DownloadFixture::IsInPlace() const
{
    if (!QFileInfo::exists(mCmd->LocalPath()))
        return testing::AssertionFailure() << "the file is missing";
    if (ReadFile(mCmd->LocalPath()) != mContent)
        return testing::AssertionFailure() << "the file has other bytes";
    if (QFileInfo::exists(CachePath()))
        return testing::AssertionFailure() << "the temporary file is still there";
    return testing::AssertionSuccess();
}

std::vector<std::string> DownloadFixture::Ranges()
{
    std::vector<std::string> ranges;
    for (const DevService::Request& request : mService.Requests(Kind::Download))
        ranges.push_back(request.Header("range"));
    return ranges;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
