// Downloads as tasks of the real engine, with its database.

#include "business/transfer/FileTransferMessages.h"
#include "business/transfer/IFileTransfer.h"
#include "platform/PrivateStorage.h"
#include "tests/business/transfer/download/DownloadFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace Testing;
using testing::ElementsAre;
namespace Fault = DevService::Fault;

class DownloadTaskTest : public DownloadFixture
{
protected:
    DownloadFileItem Put(const QString& serverPath, const QByteArray& content)
    {
        const DevService::Entry entry = mService.Files().PutFile(serverPath.toStdString(), content.toStdString());
        return {serverPath, Folder() + "/x", entry.size, QString::fromStdString(entry.md5)};
    }

    std::shared_ptr<ITaskCmd> NextEnd()
    {
        WaitUntil([this] { return !mEnds.isEmpty(); });
        return mEnds.takeFirst().TaskCmd;
    }

    /// Adds the task and pauses it once its temporary file, of that name, holds 100 000 bytes.
    qint64 AddAndPause(const DownloadFileItem& item, const QString& name)
    {
        mService.Script(Kind::Download, Fault::Stall{100'000});
        Hub().FileTransfer().Download({item});
        WaitUntil([&] { return QFileInfo(Folder() + '/' + name + CACHE_SUFFIX).size() == 100'000; });
        Hub().FileTransfer().PauseAllTask(true);
        return NextEnd()->Id();
    }

    MessageLog<FileTransferTaskCmdEndMessage> mEnds;
};

TEST_F(DownloadTaskTest, ResumesFromTheCheckpointOfAKilledProcess)
{
    NewTask(48 * MIB);
    mService.Script(Kind::Download, Fault::Stall{40 * MIB});
    QDir().mkpath(Platform::PrivateStorage::PathOf(UserDirName()));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(TRANSFER_CHILD,
                {QString::fromStdString(mService.DeploymentPath()), mAccount.Vtrax, UserDirName(), mCmd->ServerPath(),
                 mCmd->LocalPath(), QString::number(mCmd->FileSize()), mCmd->Md5()});
    // No write pass is that long, and the next one starts only when the checkpoint has been stored.
    WaitUntil([this] { return QFileInfo(CachePath()).size() == 40 * MIB; });
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

    mService.ClearReceived();
    Await(StartSession());
    EXPECT_EQ(NextEnd()->LastError(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(Ranges(), ElementsAre(testing::MatchesRegex("bytes=[0-9]{7,8}-")));
}

TEST_F(DownloadTaskTest, TasksOfOneNameEachFinishWithTheirOwnBytes)
{
    const QByteArray first = RandomBytes(MIB, 1);
    const QByteArray second = RandomBytes(MIB, 2);
    Await(StartSession());
    const qint64 firstId = AddAndPause(Put("/a/x", first), "x");
    const qint64 secondId = AddAndPause(Put("/b/x", second), "x(1)");
    const qint64 thirdId = AddAndPause(Put("/c/x", RandomBytes(MIB, 3)), "x(2)");

    Restart();
    mService.ClearReceived();
    WaitUntil([] { return Hub().FileTransfer().GetTaskCount(true).pausedCount == 3; });
    Hub().FileTransfer().DeleteIncompleteTasks(true, {thirdId});
    Hub().FileTransfer().EnqueueTasks(true, {secondId, firstId});
    EXPECT_EQ(NextEnd()->LastError(), 0);
    EXPECT_EQ(NextEnd()->LastError(), 0);

    EXPECT_TRUE(ReadFile(Folder() + "/x") == first);
    EXPECT_TRUE(ReadFile(Folder() + "/x(1)") == second);
    EXPECT_THAT(Ranges(), ElementsAre(From(100'000), From(100'000)));
    WaitUntil([this] { return FolderEntries().size() == 2; });
}

TEST_F(DownloadTaskTest, ARunningTaskThatIsDeletedOrOverrunLeavesNothing)
{
    Await(StartSession());
    const DownloadFileItem item = Put("/x", RandomBytes(MIB));
    mService.Script(Kind::Download, Fault::Stall{100'000});
    Hub().FileTransfer().Download({item});
    WaitUntil([this] { return mService.StalledCount() == 1; });
    Hub().FileTransfer().DeleteAllIncompleteTask(true);
    EXPECT_EQ(NextEnd()->LastError(), 1000000);
    WaitUntil([this] { return FolderEntries().isEmpty(); });

    mService.Script(Kind::Download, Fault::WrongLength{1, false});
    Hub().FileTransfer().Download({item});
    EXPECT_EQ(NextEnd()->LastError(), 1000301);
    WaitUntil([this] { return FolderEntries().isEmpty(); });
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
