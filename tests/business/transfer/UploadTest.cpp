/*
 * Runs uploads against the local service and compares what it received with values worked out
 * independently, by command line tools or from the generated content. Most tests start through the
 * fixture, which clears the request log and uses a new seed, so counts and block lists concern the
 * latest upload unless a test runs a task again. Faults are scripted before the upload they should
 * hit. Resumed runs are checked by the blocks they post, which shows whether the state saved in
 * uploading_task_state was used.
 */
#include "business/files/FileListItem.h"
#include "platform/Format.h"
#include "tests/business/transfer/UploadFixture.h"

#include <QFile>
#include <QProcess>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace DevService;
using namespace Testing;
using namespace std::chrono_literals;
using Platform::Format;
using testing::ElementsAre;
using testing::IsEmpty;

using UploadTest = UploadFixture;

// The tool prints 32 hex digits followed by a file name, which is cut off.
QString Md5Of(const QByteArray& bytes)
{
    return RunTool("md5sum", bytes).left(32);
}

// A missing entry gives a default-constructed item and no error, so callers compare its members.
FileManager::FileListItem MetaOf(const ITaskCmd& task)
{
    return task.Addtional().value("fileMeta").value<FileManager::FileListItem>();
}

TEST_F(UploadTest, EverySizeArrivesByteForByte)
{
    // The sizes lie on and around the edges at 1 KiB, 256 KiB, 512 KiB and one block. The trace
    // names the size when a step fails.
    for (const qint64 size : {qint64{0}, qint64{1}, KIB - 1, KIB, KIB + 1, 16 * KIB, 256 * KIB - 1, 256 * KIB,
                              256 * KIB + 1, 512 * KIB, 512 * KIB + 1, BLOCK - 1, BLOCK, BLOCK + 1, 3 * BLOCK + 77}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(Upload(size, QString::number(size)), 0);
        EXPECT_EQ(Uploaded(), mContent);
        EXPECT_EQ(mTask->TransSize(), size);
        EXPECT_EQ(MetaOf(*mTask).size, size);
        // The edge is exclusive: 512 KiB sends no such request, and one byte more sends one.
        EXPECT_EQ(mService.Count(Kind::RapidUpload), size > 512 * KIB ? 1 : 0);
    }
    // Only the last upload is in the log. Its 3 * BLOCK + 77 bytes make four blocks, the fourth
    // with 77 bytes at 3 * 4194304 = 12582912.
    EXPECT_THAT(Posted("partoffset"), ElementsAre("0", "4194304", "8388608", "12582912"));
    // A finished upload must not leave its saved state behind.
    EXPECT_THAT(QueryTaskDatabase("SELECT * FROM uploading_task_state"), IsEmpty());
    EXPECT_THAT(mClock.Delays(), IsEmpty());
}

TEST_F(UploadTest, TheControlRequestsCarryTheAgreedBodies)
{
    // One byte over a block gives a block list of two checksums, and the size is above the 512 KiB
    // from which a rapid upload is tried.
    const QByteArray content = RandomBytes(BLOCK + 1);
    const QString path = PutLocalFile("a é.bin", content);
    // The fraction shows that the time is cut to whole seconds: .9 must still be sent as
    // 1700000000, not rounded up.
    RunTool(Format("touch -d @1700000000.9 '{0}'", path));
    mService.Files().PutFolder("/My Docs");
    AddUpload(path, "/My Docs");
    ASSERT_EQ(NextEnd().code, 0);

    // The CRC-32 of the content is in gzip's trailer.
    const QString crc = RunTool("gzip -1 | tail -c 8 | od -An -tu4 -N4", content).trimmed();
    const QString name = "path=%2FMy+Docs%2Fa+%C3%A9.bin";
    const QString version = Format(R"(local_mtime=1700000000&block_list=["{0}","{1}"])", Md5Of(content.left(BLOCK)),
                                   Md5Of(content.mid(BLOCK)));
    const auto bodyOf = [&](Kind kind) { return QString::fromStdString(mService.Requests(kind).at(0).body); };
    EXPECT_EQ(bodyOf(Kind::RapidUpload),
              Format("{0}&content-length=4194305&content-md5={1}&slice-md5={2}&content-crc32={3}&{4}&rtype=2", name,
                     Md5Of(content), Md5Of(content.left(256 * KIB)), crc, version));
    EXPECT_EQ(bodyOf(Kind::Precreate),
              Format("{0}&size=4194305&{1}&isdir=0&autoinit=1&method=post&rtype=2", name, version));
    // The upload id must be the one the block posts carried, so it is taken from the first of
    // them.
    EXPECT_EQ(bodyOf(Kind::Commit), Format("{0}&size=4194305&{1}&uploadid={2}&isdir=0&method=post&rtype=2", name,
                                           version, QString::fromStdString(Posted("uploadid").at(0))));
    EXPECT_EQ(bodyOf(Kind::LocateUpload), "");
}

TEST_F(UploadTest, ABlockIsOneMultipartPostInPausedPieces)
{
    SetUploadPiecePause(100ms);
    // 32769 bytes are sent as pieces of 16384, 16384 and 1.
    ASSERT_EQ(Upload(2 * 16384 + 1), 0);

    const Request post = mService.Requests(Kind::UploadBlock).at(0);
    // The boundary is made from the clock's ticks. Reading them after the upload works only while
    // the test clock has not moved since the body was built.
    const std::string boundary = std::to_string(mClock.LocalTicks());
    EXPECT_EQ(post.Header("content-type"), "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(post.body, "--" + boundary + "\r\nContent-Disposition: form-data;name=\"file\"; filename=\"file\"\r\n" +
                             "Content-Type: application/octet-stream\r\n\r\n" + mContent.toStdString() + "\r\n--" +
                             boundary + "--");
    EXPECT_EQ(post.Header("cookie"), "VTRAX=" + mAccount.Vtrax.toStdString());
    EXPECT_THAT(post.Header("user-agent"), testing::StartsWith("(tamber;"));
    EXPECT_THAT(post.target, testing::ContainsRegex("&partseq=0&partoffset=0&client_ip=127.0.0.1"
                                                    "&upload_server=127.0.0.1%3A[0-9]+&logid=[0-9]+$"));
    // The opening text, three pieces and the closing text.
    EXPECT_THAT(mClock.Delays(), ElementsAre(100ms, 100ms, 100ms, 100ms, 100ms));
}

TEST_F(UploadTest, KnownContentNeedsNoBlocksAndATakenNameIsTheServicesToChange)
{
    // 600 KiB is above the 512 KiB limit, as smaller content would not be offered for a rapid
    // upload.
    const QByteArray known = RandomBytes(600 * KIB, 99);
    PutCloudFile("/known", known);
    const Task rapid = AddUpload(PutLocalFile("copy", known));
    ASSERT_EQ(NextEnd().code, 0);
    EXPECT_EQ(mService.Count(Kind::Precreate), 0);
    EXPECT_EQ(MetaOf(*rapid).md5, Md5Of(known));
    EXPECT_EQ(ReadCloudFile("/copy"), known);

    ASSERT_EQ(Upload(1000, "known"), 0);
    EXPECT_EQ(ReadCloudFile("/known"), known);
    // The service chose another name, so the path comes from its reply and not from the task.
    EXPECT_EQ(ReadCloudFile(MetaOf(*mTask).path), mContent);
}

TEST_F(UploadTest, ResumingSendsOnlyTheMissingBlocksAlsoAfterARestart)
{
    StallInSecondBlock();
    mClock.Advance(600ms);
    // The first block counts in full, and the held-up second adds at most its own length.
    EXPECT_THAT(mTask->TransSize(), testing::AllOf(testing::Ge(BLOCK), testing::Le(2 * BLOCK)));
    Pause();
    const std::string uploadId = Posted("uploadid").at(0);
    EXPECT_THAT(QueryTaskDatabase("SELECT total_md5, block_size, upload_id FROM uploading_task_state"),
                ElementsAre(Md5Of(mContent) + "|4194304|" + QString::fromStdString(uploadId)));

    Restart();
    // Requests that belong to the restart itself must be over before the log is cleared, or they
    // would mix with those of the resumed run.
    WaitUntilIdle();
    mService.ClearReceived();
    ASSERT_EQ(RunAgain(UPLOADS, mTask->Id()), 0);
    EXPECT_THAT(mService.Requests(Kind::Precreate).at(0).body,
                testing::HasSubstr("\"]&uploadid=" + uploadId + "&isdir=0"));
    // Block 1 was held up and never stored, so it goes again with block 2, while block 0 does not.
    EXPECT_THAT(Posted(), ElementsAre("1", "2"));
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadTest, AKilledProcessLeavesEnoughToSendOnlyTheMissingBlocks)
{
    const QByteArray content = RandomBytes(2 * BLOCK + 1000);
    const QString deployment = PathOf("deployment.json");
    // The child gets its settings from a file, so the pause between pieces is turned off in a copy
    // of the service's own deployment.
    auto settings = nlohmann::json::parse(ReadFile(QString::fromStdString(mService.DeploymentPath())).toStdString());
    settings["uploadPiecePauseMs"] = 0;
    WriteFile(deployment, QByteArray::fromStdString(settings.dump()));
    mService.Script(Kind::UploadBlock, Fault::Stall{}, Nth(2));

    QProcess child;
    child.start(TRANSFER_CHILD, {deployment, mAccount.Vtrax, UserDirName(), "/", PutLocalFile("file", content)});
    WaitUntil([&] { return mService.StalledCount() == 1; });
    // A kill leaves the child no chance to save on exit, so the state has to be in the database
    // already.
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    // Cleared before the restart, because the restart alone sets the task going again and its
    // requests are the ones checked.
    mService.ClearReceived();
    Restart();
    ASSERT_EQ(NextEnd().code, 0);
    EXPECT_THAT(Posted(), ElementsAre("1", "2"));
    EXPECT_EQ(ReadCloudFile("/file"), content);
}

TEST_F(UploadTest, TheBlocksGoInAscendingOrderAndAnEmptyListGoesStraightToTheCommit)
{
    // The list is out of order and names block 0 twice, yet each block must be sent once.
    AlterReply(Kind::Precreate, "block_list", {2, 0, 1, 0});
    ASSERT_EQ(Upload(2 * BLOCK + 1), 0);
    EXPECT_THAT(Posted(), ElementsAre("0", "1", "2"));

    mService.Script(Kind::Commit, Fault::ErrNo(100));
    ASSERT_EQ(Upload(1000, "small"), 100);
    ASSERT_EQ(RunAgain(UPLOADS, mTask->Id()), 0);
    // The log still holds the first run, so a single "0" means that the second run posted no
    // block.
    EXPECT_THAT(Posted(), ElementsAre("0"));
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadTest, TheLastBlockOfTheLargestFileIsReadFromItsPlaceAndALargerFileIsRefused)
{
    constexpr qint64 LIMIT = qint64{1} << 32;
    const QByteArray lastBlock = RandomBytes(BLOCK);
    const QString path = PutLocalFile("huge", {});
    QFile file(path);
    // Seeking past the end leaves a hole, so the 4 GiB file holds only one block of real data.
    // Unbuffered writes reach the file before its time is set below; a later flush would change
    // that time.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && file.seek(LIMIT - BLOCK));
    file.write(lastBlock);
    RunTool(Format("touch -d @1700000000 '{0}'", path));

    // Saved checksums spare the test a pass over 4 GiB; only the last block's is real.
    const QString blockMd5s = QString(Md5Of({}) + ',').repeated(1023) + Md5Of(lastBlock);
    // Without a network the task waits, which leaves time to plant its saved state under the id it
    // was given.
    SetNetworkUsable(false);
    const Task task = AddUpload(path);
    // last_modify_time is the moment 1700000000 in steps of 100 ns since the year 1, matching the
    // time set on the file.
    QueryTaskDatabase(Format("INSERT INTO uploading_task_state (id, last_modify_time, total_md5, total_crc32, "
                             "slice_256K_md5, size, block_size, block_md5_list, upload_id) "
                             "VALUES ({0}, 638355968000000000, '{1}', '1', '{1}', {2}, {3}, '{4}', '')",
                             task->Id(), Md5Of({}), LIMIT, BLOCK, blockMd5s));
    AlterReply(Kind::Precreate, "block_list", {1023});
    mService.Script(Kind::Commit, Fault::ErrNo(100));
    SetNetworkUsable(true);
    EXPECT_EQ(NextEnd().code, 100);
    // Block 1023 starts at 1023 * 4194304 = 4290772992, which does not fit a signed 32-bit number.
    EXPECT_THAT(Posted("partoffset"), ElementsAre("4290772992"));
    EXPECT_EQ(mService.Requests(Kind::Commit).at(0).Form("size"), "4294967296");

    // The file position is still at the end, so this makes the file one byte longer than the
    // limit.
    file.write("!");
    EXPECT_EQ(RunAgain(UPLOADS, task->Id()), 1000026);
    EXPECT_EQ(task->FileSize(), LIMIT + 1);
}

TEST_F(UploadTest, TheServerListIsRenewedShortlyBeforeItExpiresAndOtherwiseTheDefaultServerIsUsed)
{
    mClock.Advance(3590s);
    ASSERT_EQ(Upload(1, "a"), 0);
    EXPECT_EQ(mService.Count(Kind::LocateUpload), 0);

    mService.Script(Kind::LocateUpload, Fault::StorageError(500, 31021), Every());
    mClock.Advance(5s);
    ASSERT_EQ(Upload(1, "b"), 0);
    WaitUntilIdle();
    // At 3595 s the renewal is tried and refused, but the old list still serves this upload. One
    // second later it has expired.
    EXPECT_EQ(mService.Count(Kind::LocateUpload), 1);
    EXPECT_THAT(Posted("client_ip"), ElementsAre("127.0.0.1"));

    mClock.Advance(1s);
    ASSERT_EQ(Upload(1, "c"), 0);
    EXPECT_THAT(Posted("client_ip"), ElementsAre(""));
}

} // namespace
} // namespace BusinessLogic::FileTransfer
