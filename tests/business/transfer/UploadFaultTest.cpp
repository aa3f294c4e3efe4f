#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "tests/business/transfer/UploadFixture.h"
#include "tests/support/LogText.h"
#include "tests/support/RawServer.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace {

/// Reads of one file that fail beyond an offset, as when the disk under an unchanged file goes away for a while.
struct FailingReads
{
    std::mutex lock;
    std::string path;
    off_t from = 0;

    bool Strike(int descriptor, off_t offset, size_t count)
    {
        const std::scoped_lock held(lock);
        if (path.empty() || offset + static_cast<off_t>(count) <= from)
            return false;
        char target[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
        return size > 0 && std::string(target, size) == path;
    }
} sFailingReads;

} // namespace

// Takes the place of the C library's in this program.
extern "C" ssize_t pread(int descriptor, void* buffer, size_t count, off_t offset)
{
    if (sFailingReads.Strike(descriptor, offset, count)) {
        errno = EIO;
        return -1;
    }
    static const auto next = reinterpret_cast<decltype(&pread)>(::dlsym(RTLD_NEXT, "pread"));
    return next(descriptor, buffer, count, offset);
}

namespace BusinessLogic::FileTransfer {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Waits as WaitUntil does, but only until the moment, which is a bound that the behaviour itself has.
bool BecomesTrueBefore(std::chrono::steady_clock::time_point moment, const std::function<bool()>& condition)
{
    QTimer poll;
    poll.start(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= moment)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class UploadFaultTest : public UploadFixture
{
protected:
    /// Writes over the beginning of the source's last block. The new modification time is the old one plus `later`.
    void ChangeSource(std::chrono::seconds later)
    {
        const std::string path = mPath.toStdString();
        const auto modified = std::filesystem::last_write_time(path);
        mContent.replace(2 * BLOCK, 7, "changed");
        File(mPath, File::Mode::ReadWrite).WriteAt(2 * BLOCK, "changed");
        std::filesystem::last_write_time(path, modified + later);
    }

    /// Makes reads of the file beyond `from` fail, until the test ends or the path is empty.
    static void FailReads(const QString& path, qint64 from = 0)
    {
        const std::scoped_lock held(sFailingReads.lock);
        sFailingReads.path = path.toStdString();
        sFailingReads.from = from;
    }

    void TearDown() override
    {
        FailReads({});
        UploadFixture::TearDown();
    }

    /// The service received the block, but names the MD5 of other bytes.
    static Fault::AlterJson WrongMd5()
    {
        return {[](nlohmann::json& reply) { reply["md5"] = "0123456789abcdef0123456789abcdef"; }};
    }

    void ExpectReadFailureThenWholeUpload()
    {
        mService.ReleaseStalls();
        EXPECT_EQ(NextEnd().code, 1000012);
        EXPECT_EQ(mService.Count(Kind::Commit), 0);
        ASSERT_EQ(RunAgain(UPLOADS, mTask->Id()), 0);
        EXPECT_EQ(Uploaded(), mContent);
    }
};

TEST_F(UploadFaultTest, ABlockThatIsNotPlainlyAcceptedIsSentAgainBeforeTheNext)
{
    const Fault::Any faults[] = {
        Fault::CutRequest{100'000},
        Fault::CutReply{},
        Fault::StorageError(400, 31068),
        Fault::Reply{500, R"({"error_msg":"no number"})"},
        Fault::Reply{500, R"({"error_code":0})"},
        Fault::Reply{502, ""},
        Fault::Reply{302, "{}", {{"Location", "/elsewhere"}}},
        Fault::Reply{200, "<html>"},
        Fault::Reply{200, R"({"error_code":31068})"},
    };
    for (const Fault::Any& fault : faults)
        mService.Script(Kind::UploadBlock, fault);

    ASSERT_EQ(Upload(BLOCK + 1), 0);
    EXPECT_THAT(Posted(), ElementsAre("0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"));
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, APostRefusedBeforeItsBodyIsReadIsSentAgainAtOnce)
{
    const std::string realServer = "127.0.0.1:" + std::to_string(mService.Port());
    SetUploadPiecePause(100ms);
    // The server may keep the connection or not.
    for (const QByteArray& headerLines : {QByteArray(), QByteArray("Connection: close\r\n")}) {
        SCOPED_TRACE(headerLines.toStdString());
        RawServer refusing;
        refusing.onHead = [&](const RawServer::Request& request) {
            request.Reply(R"({"error_code":31021,"error_msg":"refused"})", 400, headerLines);
        };
        AlterReply(Kind::LocateUpload, "server", {QUrl(refusing.Url()).authority().toStdString(), realServer});
        Restart();
        WaitUntilIdle();

        // Every pause waits for the clock, which stands still. Each piece read is counted as progress and paused after,
        // so one pause for each post means that no byte of a refused block was read or counted.
        mClock.HoldDelays();
        const size_t pausesBefore = mClock.Delays().size();
        StartUpload(600'000, QString::number(headerLines.size()));
        WaitUntil([this] { return mService.Count(Kind::UploadBlock) == 1; });
        EXPECT_EQ(refusing.Count(), 10U);
        EXPECT_EQ(mClock.Delays().size() - pausesBefore, 11U);

        mClock.HoldDelays(false);
        mClock.Advance(100ms);
        ASSERT_EQ(NextEnd().code, 0);
        EXPECT_EQ(Uploaded(), mContent);
    }
}

TEST_F(UploadFaultTest, ARefusalThatClosesItsConnectionEndsThePostOnceItsBodyIsIn)
{
    enum class Framing { Length, Chunked, Close };
    // After its answer the server reads on for a while, or closes: unless it has read all that came, with a reset.
    enum class Then { Lingers, Closes, Resets };
    const struct
    {
        Framing framing;
        std::chrono::milliseconds bodyLater;
        Then then;
    } refusals[] = {
        {Framing::Length, 0ms, Then::Lingers},  {Framing::Length, 50ms, Then::Lingers},
        {Framing::Length, 0ms, Then::Closes},   {Framing::Length, 50ms, Then::Resets},
        {Framing::Chunked, 0ms, Then::Lingers}, {Framing::Chunked, 50ms, Then::Lingers},
        {Framing::Chunked, 50ms, Then::Closes}, {Framing::Close, 0ms, Then::Closes},
        {Framing::Close, 50ms, Then::Closes},   {Framing::Close, 50ms, Then::Resets},
    };
    // One for each of the ten tries of the first server; the second then takes the block.
    static_assert(std::size(refusals) == 10);
    const auto errorCodeOf = [](size_t post) { return static_cast<int>(31101 + post); };

    RawServer refusing;
    std::vector<std::chrono::steady_clock::time_point> refusedAt;
    refusing.onHead = [&](const RawServer::Request& request) {
        const size_t post = refusedAt.size();
        refusedAt.push_back(std::chrono::steady_clock::now());
        const auto& refusal = refusals[post];
        const QByteArray json = Format(R"({"error_code":{0},"error_msg":"refused"})", errorCodeOf(post)).toUtf8();
        const QByteArray framingLines[] = {"Content-Length: " + QByteArray::number(json.size()) + "\r\n",
                                           "Transfer-Encoding: chunked\r\n", ""};
        const QByteArray body = refusal.framing == Framing::Chunked
                                    ? QByteArray::number(json.size(), 16) + "\r\n" + json + "\r\n0\r\n\r\n"
                                    : json;
        QTcpSocket* socket = request.socket;
        // So that each write leaves at once, ahead of a reset.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->write(QByteArray(post % 2 == 0 ? "HTTP/1.1 400 Bad Request\r\n" : "HTTP/1.1 503 Busy\r\n") +
                      framingLines[static_cast<int>(refusal.framing)] + "Connection: close\r\n\r\n");
        socket->flush();
        QTimer::singleShot(refusal.bodyLater, socket, [socket, body, then = refusal.then] {
            socket->write(body);
            socket->flush();
            if (then == Then::Lingers) {
                QTimer::singleShot(5s, socket, [socket] { socket->disconnectFromHost(); });
            } else if (then == Then::Resets) {
                const linger abortive{.l_onoff = 1, .l_linger = 0};
                ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                             sizeof abortive);
                socket->abort();
            } else {
                socket->disconnectFromHost();
            }
        });
    };
    const std::string realServer = "127.0.0.1:" + std::to_string(mService.Port());
    SetUploadPiecePause(100ms);
    AlterReply(Kind::LocateUpload, "server", {QUrl(refusing.Url()).authority().toStdString(), realServer});
    Restart();
    WaitUntilIdle();
    const qsizetype logSize = LogText().size();

    // Held, the clock neither ends a pause nor lets the watchdog give up on a post.
    mClock.HoldDelays();
    const size_t pausesBefore = mClock.Delays().size();
    StartUpload(600'000);
    for (size_t post = 1; post <= std::size(refusals); ++post) {
        SCOPED_TRACE(post);
        WaitUntil([&] { return refusedAt.size() >= post; });
        const auto nextPostArrived = [&] {
            return refusedAt.size() > post || (post == std::size(refusals) && mService.Count(Kind::UploadBlock) == 1);
        };
        ASSERT_TRUE(BecomesTrueBefore(refusedAt[post - 1] + 1s, nextPostArrived));
    }
    // Each piece read is counted as progress and paused after: one pause for each post means that none was.
    EXPECT_EQ(mClock.Delays().size() - pausesBefore, 11U);
    const QByteArray log = LogText().mid(logSize);
    for (size_t post = 0; post < std::size(refusals); ++post)
        EXPECT_TRUE(log.contains(" " + QByteArray::number(errorCodeOf(post)) + "\r\n")) << errorCodeOf(post);

    mClock.HoldDelays(false);
    mClock.Advance(100ms);
    ASSERT_EQ(NextEnd().code, 0);
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, APostIsGivenUpAfterThirtySilentSeconds)
{
    // The service has the whole block by then, so the client has nothing left to write.
    mService.Script(Kind::UploadBlock, Fault::Stall{.afterBytes = 0}, Nth(2));
    StartUpload(2 * BLOCK + 1);
    WaitUntil([this] { return mService.StalledCount() == 1; });
    mClock.Advance(30s);
    EXPECT_THAT(Posted(), ElementsAre("0", "1"));
    mClock.Advance(3s);
    ASSERT_EQ(NextEnd().code, 0);
    EXPECT_THAT(Posted(), ElementsAre("0", "1", "1", "2"));
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, EachServerGetsTenTriesAndThenTheTaskWaitsForTheNetwork)
{
    RawServer broken;
    broken.onRequest = [](const RawServer::Request& request) { request.Reply("{}", 500); };
    const std::string realServer = "127.0.0.1:" + std::to_string(mService.Port());
    AlterReply(Kind::LocateUpload, "server", {QUrl(broken.Url()).authority().toStdString(), realServer});
    Restart();
    WaitUntilIdle();

    mService.Script(Kind::UploadBlock, Fault::StorageError(500, 31021), Next(10));
    EXPECT_EQ(Upload(1000), 99999);
    EXPECT_EQ(broken.Count(), 10U);
    EXPECT_EQ(mService.Count(Kind::UploadBlock), 10);
    EXPECT_THAT(broken.Received(0).head.toStdString(), testing::HasSubstr("\r\nHost: " + realServer + "\r\n"));

    SetNetworkUsable(true);
    EXPECT_EQ(NextEnd().code, 0);
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, LosingTheNetworkEndsTheRunAfterItsBlockAndRegainingItResumes)
{
    StallInSecondBlock();
    SetNetworkUsable(false);
    mService.ReleaseStalls();
    EXPECT_EQ(NextEnd().code, 99999);
    SetNetworkUsable(true);
    EXPECT_EQ(NextEnd().code, 0);
    EXPECT_THAT(Posted(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, RefusalsOfTheServiceEndInTheirNumbers)
{
    const struct
    {
        Kind kind;
        int errNo, times, code;
    } cases[] = {
        {Kind::RapidUpload, -7, 1, -7}, {Kind::RapidUpload, -10, 1, -10}, {Kind::RapidUpload, -8, 1, 0},
        {Kind::RapidUpload, 406, 3, 0}, {Kind::Precreate, -10, 1, -10},   {Kind::Precreate, 4, 3, 4},
        {Kind::Commit, 412, 1, 412},    {Kind::Commit, 406, 2, 0},
    };
    for (int number = 0; const auto& refusal : cases) {
        SCOPED_TRACE(++number);
        mService.Script(refusal.kind, Fault::ErrNo(refusal.errNo), Next(refusal.times));
        EXPECT_EQ(Upload(600 * KIB, QString::number(number)), refusal.code);
        EXPECT_EQ(mService.Files().Find(mTask->ServerPath().toStdString()).has_value(), refusal.code == 0);
        EXPECT_EQ(mTask->Addtional().contains("fileMeta"), refusal.code == 0);
    }
}

TEST_F(UploadFaultTest, TheServiceCannotDeletePauseOrRestartATaskByItsErrorNumber)
{
    for (const int errNo : {1000000, 1000001, 1000002}) {
        mService.Script(Kind::Precreate, Fault::ErrNo(errNo), Next(3));
        EXPECT_EQ(Upload(1000, QString::number(errNo)), 99999);
        mService.ClearScript();
    }
}

TEST_F(UploadFaultTest, BlocksThatCannotBeSentMakeTheReplyMalformed)
{
    const std::pair<std::string, nlohmann::json> changes[] = {
        {"block_list", {0, 1}}, {"block_list", {-1, 0}}, {"uploadid", ""}};
    for (int number = 0; const auto& [member, value] : changes) {
        AlterReply(Kind::Precreate, member, value);
        EXPECT_EQ(Upload(1000, QString::number(++number)), 99998);
        EXPECT_THAT(Posted(), IsEmpty());
    }
}

TEST_F(UploadFaultTest, AFileLargerThanTheFreeSpaceIsRefusedWithoutARequest)
{
    mService.ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.quota = 1000; });
    Await(Hub().RefreshUserSpaceInfo());
    EXPECT_EQ(Upload(1001), -10);
    EXPECT_EQ(mService.Count(Kind::Precreate), 0);
    EXPECT_EQ(Upload(1000, "fits"), 0);
}

TEST_F(UploadFaultTest, ASourceThatCannotBeOpenedSaysWhy)
{
    const Task missing = AddUpload(PathOf("sources/late"));
    EXPECT_EQ(NextEnd().code, 1000025);
    EXPECT_EQ(missing->FileSize(), -1);
    AddUpload(PathOf("data"));
    EXPECT_EQ(NextEnd().code, 1000025);
    // Not even root may read this one.
    AddUpload("/proc/sys/vm/drop_caches");
    EXPECT_EQ(NextEnd().code, 1000028);

    PutLocalFile("late", "here now");
    EXPECT_EQ(RunAgain(UPLOADS, missing->Id()), 0);
    EXPECT_EQ(ReadCloudFile("/late"), "here now");
}

TEST_F(UploadFaultTest, ABlockOfAnUnchangedSourceThatArrivedAsOtherBytesIsSentAgain)
{
    mService.Script(Kind::UploadBlock, WrongMd5(), Nth(2));
    ASSERT_EQ(Upload(2 * BLOCK + 1000), 0);
    EXPECT_THAT(Posted(), ElementsAre("0", "1", "1", "2"));
    EXPECT_EQ(RunTool("md5sum", Uploaded()), RunTool("md5sum < '" + mPath + "'"));
}

TEST_F(UploadFaultTest, BlocksThatArriveAsOtherBytesCountAgainstTheirServer)
{
    mService.Script(Kind::UploadBlock, WrongMd5(), Next(10));
    ASSERT_EQ(Upload(1000), 99999);
    EXPECT_EQ(mService.Count(Kind::UploadBlock), 10);
    EXPECT_EQ(mService.Count(Kind::Commit), 0);

    SetNetworkUsable(true);
    ASSERT_EQ(NextEnd().code, 0);
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, ASourceChangedDuringTheUploadIsNotCommitted)
{
    StallInSecondBlock();
    // The client must notice it without the service's help.
    mService.Script(Kind::UploadBlock, Fault::AlterJson{[](nlohmann::json& reply) { reply.erase("md5"); }}, Every());
    ChangeSource(1s);
    ExpectReadFailureThenWholeUpload();
}

TEST_F(UploadFaultTest, AChangeThatKeepsTheModificationTimeIsNoticedToo)
{
    StallInSecondBlock();
    ChangeSource(0s);
    ExpectReadFailureThenWholeUpload();
}

TEST_F(UploadFaultTest, ASourceShortenedDuringTheUploadIsNotCommitted)
{
    StallInSecondBlock();
    mContent.chop(500);
    File(mPath, File::Mode::ReadWrite).Truncate(mContent.size());
    ExpectReadFailureThenWholeUpload();
}

TEST_F(UploadFaultTest, AnUnchangedSourceThatCouldNotBeReadResumesWithTheMissingBlocks)
{
    StallInSecondBlock();
    FailReads(mPath, 2 * BLOCK);
    mService.ReleaseStalls();
    EXPECT_EQ(NextEnd().code, 1000012);
    const std::string uploadId = Posted("uploadid").at(0);
    EXPECT_THAT(QueryTaskDatabase("SELECT block_size, block_md5_list != '', upload_id FROM uploading_task_state"),
                ElementsAre("4194304|1|" + QString::fromStdString(uploadId)));

    FailReads({});
    mService.ClearReceived();
    ASSERT_EQ(RunAgain(UPLOADS, mTask->Id()), 0);
    EXPECT_THAT(mService.Requests(Kind::Precreate).at(0).body,
                testing::HasSubstr("\"]&uploadid=" + uploadId + "&isdir=0"));
    // Only the missing block, though perhaps twice: a post on a kept connection that the service has closed meanwhile
    // breaks, and is sent again.
    const std::vector<DevService::Request> requests = mService.Requests();
    std::vector<std::string> postedSincePrecreate;
    for (auto request = std::ranges::find(requests, Kind::Precreate, &DevService::Request::kind);
         request != requests.end(); ++request) {
        if (request->kind == Kind::UploadBlock)
            postedSincePrecreate.push_back(request->Query("partseq"));
    }
    EXPECT_THAT(postedSincePrecreate, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("2")));
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, ASourceChangedDuringAPauseIsUploadedAnew)
{
    StallInSecondBlock();
    Pause();
    ChangeSource(1s);
    ASSERT_EQ(RunAgain(UPLOADS, mTask->Id()), 0);
    EXPECT_EQ(mService.Requests(Kind::Precreate).back().Form("uploadid"), "");
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, ASourceDeletedDuringTheUploadStillArrivesWhole)
{
    StallInSecondBlock();
    FileSystem::Remove(mPath);
    mService.ReleaseStalls();
    ASSERT_EQ(NextEnd().code, 0);
    EXPECT_EQ(Uploaded(), mContent);
}

TEST_F(UploadFaultTest, APauseDuringTheChecksumPassIsAPauseAndSavesNothing)
{
    mPath = PutLocalFile("sparse", {});
    File(mPath, File::Mode::ReadWrite).Truncate(1024 * BLOCK);
    mTask = AddUpload(mPath);
    // The run's three steps before the pass each need one answer from a worker.
    for (int step = 0; step < 20; ++step)
        WaitForDatabase();
    Pause();
    WaitUntilIdle();
    EXPECT_EQ(mEnds.size(), 1);
    EXPECT_THAT(QueryTaskDatabase("SELECT * FROM uploading_task_state"), IsEmpty());
}

TEST_F(UploadFaultTest, ADeletedTasksCommitIsNotRetried)
{
    mClock.HoldDelays();
    mService.Script(Kind::Commit, Fault::ErrNo(406));
    StartUpload(1000);
    WaitUntil([&] { return !mClock.Delays().empty(); });
    Transfer().DeleteAllIncompleteTask(UPLOADS);
    mClock.Advance(3s);
    WaitUntilIdle();

    EXPECT_EQ(mService.Count(Kind::Commit), 1);
    EXPECT_THAT(QueryTaskDatabase("SELECT id FROM transfer_task UNION SELECT id FROM uploading_task_state"), IsEmpty());
}

} // namespace
} // namespace BusinessLogic::FileTransfer
