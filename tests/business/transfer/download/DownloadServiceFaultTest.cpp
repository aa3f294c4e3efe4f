#include "platform/Async.h"
#include "tests/business/transfer/download/DownloadFixture.h"
#include "tests/support/LogText.h"
#include "tests/support/RawServer.h"

#include <QFileInfo>

#include <nlohmann/json.hpp>
#include <sys/socket.h>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace std::chrono_literals;
using namespace Testing;
using DevService::Every;
using DevService::Next;
using testing::ElementsAre;
namespace Fault = DevService::Fault;

constexpr qint64 PAGE_SIZE = 2'500'000;
constexpr char PAGE_HEAD[] = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";

/// Ends the connection with a reset rather than a close.
void Reset(QTcpSocket& socket)
{
    const linger now{.l_onoff = 1, .l_linger = 0};
    ASSERT_EQ(::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now), 0);
    socket.abort();
}

class DownloadServiceFaultTest : public DownloadFixture
{
protected:
    // Earlier tests may have left lines in the logger's queue.
    DownloadServiceFaultTest() { mEarlierLogSize = LogText().size(); }

    /// Which link each download request used: "" for the default one.
    std::vector<std::string> Links()
    {
        std::vector<std::string> links;
        for (const DevService::Request& request : mService.Requests(Kind::Download))
            links.push_back(request.Query("link"));
        return links;
    }

    void LocateOnly(const nlohmann::json& urls)
    {
        RefuseDefaultLink();
        mService.Script(Kind::LocateDownload, Fault::Reply{.body = nlohmann::json{{"urls", urls}}.dump()});
    }

    QByteArray LogText() const { return Testing::LogText().mid(mEarlierLogSize); }

    void ReplaceCloudFile() { mService.Files().PutFile("/file.bin", RandomBytes(mContent.size(), 2).toStdString()); }

    /// Makes `portal` the first link of the next run, and the one that the run uses first. It leaves its first request
    /// to the test and refuses all others, so that the run goes on with the service's other link.
    void LeadToPortal(RawServer& portal)
    {
        portal.onRequest = [&portal](const RawServer::Request& request) {
            if (portal.Count() > 1)
                request.Reply({}, 500);
        };
        RefuseDefaultLink();
        mService.Script(Kind::LocateDownload, Fault::AlterJson{[url = portal.Url("/f?a")](nlohmann::json& reply) {
                            reply["urls"][0]["url"] = url.toStdString();
                        }});
    }

    qsizetype mEarlierLogSize = 0;
};

TEST_F(DownloadServiceFaultTest, GivesUpAStalledRequestAfterThirtySeconds)
{
    NewTask(MIB);
    StartAndStallAt(100'000);
    mClock.Advance(30s);
    EXPECT_EQ(mService.StalledCount(), 1);
    EXPECT_THAT(Ranges(), ElementsAre(""));

    mService.Script(Kind::Download, Fault::Stall{});
    mClock.Advance(3s);
    WaitUntil([this] { return mService.Count(Kind::Download) == 2; });
    mClock.Advance(33s);
    EXPECT_EQ(End(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(Ranges(), ElementsAre("", From(100'000), From(100'000)));
}

TEST_F(DownloadServiceFaultTest, TurnsToTheNextLinkWhenAReplyDoesNotFit)
{
    const Fault::Any faults[] = {Fault::IgnoreRange{}, Fault::WrongContentRange{"bytes 0-1048575/1048576"},
                                 Fault::WrongContentRange{"bytes 100000-1048575/1048577"}, Fault::WrongLength{-1},
                                 Fault::StorageError(403, 31326)};
    for (const Fault::Any& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        NewTask(MIB);
        PauseAt(100'000);
        mService.Script(Kind::Download, fault, Next(2));

        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(IsInPlace());
        EXPECT_THAT(Links(), ElementsAre("", "1", "2"));
        EXPECT_THAT(Ranges(), testing::Each(From(100'000)));
    }
}

TEST_F(DownloadServiceFaultTest, EndsWithTheReasonWhenNoLinkDelivers)
{
    const std::pair<Fault::Any, int> cases[] = {
        {Fault::WrongLength{1}, 1000301},
        {Fault::WrongLength{1, false}, 1000301},
        {Fault::StorageError(403, 31327), 31327},
        {Fault::StorageError(404, 31066), 31066},
        {Fault::StorageError(503, 31021), 99999},
        {Fault::StorageError(403, 31360), 99999},
        {Fault::Reply{200, "<html>Please sign in to this network</html>"}, 99999},
        {Fault::WrongLength{-1, false}, 99999},
        {Fault::CutReply{}, 99999},
        {Fault::CutReply{20}, 99999},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        NewTask(100'000);
        mService.Script(Kind::Download, entry.first, Every());

        EXPECT_EQ(Run(), entry.second);
        EXPECT_FALSE(QFileInfo::exists(mCmd->LocalPath()));
        EXPECT_LE(mService.Count(Kind::Download), 300);

        mService.ClearScript();
        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(IsInPlace());
    }
}

TEST_F(DownloadServiceFaultTest, AnOverrunAfterTheLastByteWasWrittenIsNoSuccess)
{
    NewTask(3 * MIB);
    RawServer server;
    LocateOnly({{{"url", server.Url("/f?sign=1").toStdString()}}});
    Start();
    QTcpSocket& socket = *server.Received(0).socket;
    socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n300000\r\n" + mContent + "\r\n");
    WaitUntil([this] { return QFileInfo(CachePath()).size() == 3 * MIB; });
    socket.write("1\r\n!\r\n0\r\n\r\n");

    EXPECT_EQ(End(), 1000301);
    EXPECT_EQ(QFileInfo(CachePath()).size(), 3 * MIB);
    EXPECT_LT(mOwner->stored.LastCrc32Size, 3 * MIB);
}

TEST_F(DownloadServiceFaultTest, APauseThatOvertakesAnOverrunKeepsNoCheckpointOfTheWrongBytes)
{
    NewTask(3 * MIB);
    RawServer server;
    LocateOnly({{{"url", server.Url("/f?sign=1").toStdString()}}});
    mOwner->saveGate.Restart();
    Start();
    QTcpSocket& socket = *server.Received(0).socket;
    // Its range vouches for the bytes, so that they get a checkpoint, until the overrun shows them to be wrong.
    socket.write("HTTP/1.0 206 Partial Content\r\nContent-Range: bytes 0-3145727/3145728\r\n\r\n" +
                 RandomBytes(3 * MIB - 1, 2));
    WaitUntil([this] { return mOwner->stored.LastCrc32Size > 0; });
    socket.write("too much");
    WaitUntil([this] { return LogText().contains("error=1000301"); });
    mProcessor->Pause();
    mOwner->saveGate.Succeed();
    EXPECT_EQ(End(), 1000001);

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
}

TEST_F(DownloadServiceFaultTest, TakesBackAnErrorPageThatCameWithoutALength)
{
    NewTask(MIB);
    RawServer server;
    server.onRequest = [](const RawServer::Request& request) {
        request.socket->write("HTTP/1.0 200 OK\r\n\r\n" + RandomBytes(5000, 2));
        request.socket->disconnectFromHost();
    };
    RefuseDefaultLink();
    mService.Script(Kind::LocateDownload, Fault::AlterJson{[url = server.Url("/f?a")](nlohmann::json& reply) {
                        reply["urls"][0]["url"] = url.toStdString();
                    }});

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_EQ(server.Count(), 1U);
}

TEST_F(DownloadServiceFaultTest, APageWithoutALengthIsNotResumedAfterAReset)
{
    // Only a clean end at the file's size would have tied the page to the file.
    for (const qint64 pageSize : {PAGE_SIZE, 3 * MIB}) {
        SCOPED_TRACE(pageSize);
        NewTask(3 * MIB);
        RawServer portal;
        LeadToPortal(portal);
        Start();
        portal.Received(0).socket->write(PAGE_HEAD + RandomBytes(pageSize, 2));
        WaitUntil([&] { return QFileInfo(CachePath()).size() == pageSize; });
        Reset(*portal.Received(0).socket);

        EXPECT_EQ(End(), 0);
        EXPECT_TRUE(IsInPlace());
        // The default link, which refused, and then the whole file from another.
        EXPECT_THAT(Ranges(), ElementsAre("", ""));
    }
}

TEST_F(DownloadServiceFaultTest, ARunEndedDuringAPageWithoutALengthKeepsNoCheckpointOfIt)
{
    const std::pair<void (TaskProcessor::*)(), int> endings[] = {
        {&TaskProcessor::Pause, 1000001}, {&TaskProcessor::Sleep, 1000002}, {&TaskProcessor::Stop, 1000000}};
    for (const auto& [ending, code] : endings) {
        SCOPED_TRACE(code);
        NewTask(3 * MIB);
        RawServer portal;
        LeadToPortal(portal);
        Start();
        // Longer than the distance at which a checkpoint is stored while the download runs.
        portal.Received(0).socket->write(PAGE_HEAD + RandomBytes(PAGE_SIZE, 2));
        WaitUntil([&] { return QFileInfo(CachePath()).size() == PAGE_SIZE; });
        std::invoke(ending, *mProcessor);
        EXPECT_EQ(End(), code);
        EXPECT_EQ(mOwner->stored, DownloadState());

        // The temporary file is still there, even after the deletion, which is the task manager's to carry out.
        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(IsInPlace());
        EXPECT_THAT(Ranges(), ElementsAre("", ""));
    }
}

TEST_F(DownloadServiceFaultTest, AcceptsRangesServedInPortions)
{
    NewTask(200'000);
    RawServer server;
    server.onRequest = [&](const RawServer::Request& request) {
        const qint64 start = static_cast<qint64>(server.Count() - 1) * 2000;
        request.Reply(mContent.mid(start, 2000), 206,
                      QString("Content-Range: bytes %1-%2/200000\r\n").arg(start).arg(start + 1999).toLatin1());
    };
    LocateOnly({{{"url", server.Url("/f?a").toStdString()}}});

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
}

TEST_F(DownloadServiceFaultTest, ForeignLinksGetTheCookieOnlyUnderTheServicesHost)
{
    NewTask(KIB);
    WriteFile(PathOf("secret"), mContent);
    RawServer server("127.0.0.2");
    server.onRequest = [](const RawServer::Request& request) { request.Reply({}, 500); };
    const std::string url = server.Url("/f?sign=1").toStdString();
    LocateOnly({{{"url", "file://" + PathOf("secret").toStdString() + "?"}},
                {{"url", nullptr}},
                {{"url", url}, {"host", "a\r\nX-Injected: 1"}},
                {{"url", url}},
                {{"url", url}, {"host", "127.0.0.1"}}});

    EXPECT_EQ(Run(), 99999);
    ASSERT_EQ(server.Count(), 2U);
    EXPECT_FALSE(server.Received(0).head.contains("VTRAX="));
    EXPECT_TRUE(server.Received(1).head.contains("Host: 127.0.0.1\r\n"));
    EXPECT_TRUE(server.Received(1).head.contains("VTRAX="));
}

TEST_F(DownloadServiceFaultTest, LocatesNewLinksAsOftenAsTheyExpireWhileItAdvances)
{
    NewTask(MIB);
    RefuseDefaultLink();
    for (int round = 0; round < 6; ++round) {
        mService.Script(Kind::Download, Fault::CutReply{1000});
        mService.Script(Kind::Download, Fault::StorageError(403, 31360));
        mService.Script(Kind::Download, Fault::StorageError(401, 31064));
    }

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_EQ(mService.Count(Kind::LocateDownload), 7);
}

TEST_F(DownloadServiceFaultTest, WaitsForALocateReplyThatComesAfterTheDefaultLinkFailed)
{
    NewTask(MIB);
    RefuseDefaultLink();
    mService.Script(Kind::LocateDownload, Fault::Stall{});
    Start();
    WaitUntil([this] { return mService.StalledCount() == 1 && LogText().contains("URLSTATUS_GETTING waitting"); });
    mService.ReleaseStalls();

    EXPECT_EQ(End(), 0);
    EXPECT_TRUE(IsInPlace());
}

TEST_F(DownloadServiceFaultTest, AFailedLocateRequestEndsTheRunOnlyWhenItMust)
{
    NewTask(MIB);
    mService.Script(Kind::LocateDownload, Fault::ErrNo(-7));
    EXPECT_EQ(Run(), 0);

    NewTask(MIB);
    mService.Script(Kind::Download, Fault::StorageError(403, 31360));
    mService.Script(Kind::LocateDownload, Fault::ErrNo(-7), Every());
    EXPECT_EQ(Run(), 99999);

    for (const int code : {31066, 31390}) {
        NewTask(MIB);
        mService.Script(Kind::Download, Fault::Stall{}, Every());
        mService.Script(Kind::LocateDownload, Fault::StorageError(403, code), Every());
        EXPECT_EQ(Run(), code);
    }
}

TEST_F(DownloadServiceFaultTest, KeepsTheSignatureOfALinkOutOfTheLog)
{
    NewTask(KIB);
    LocateOnly({{{"url", mService.Address() + "nowhere?sign=top-secret"}}});

    EXPECT_EQ(Run(), 99999);
    EXPECT_TRUE(LogText().contains("nowhere, left=0, trans=0, localValid=0, error="));
    EXPECT_FALSE(LogText().contains("top-secret"));
}

TEST_F(DownloadServiceFaultTest, EndsAndKeepsItsBytesWhenTheNetworkGoes)
{
    NewTask(MIB);
    StartAndStallAt(100'000);
    SetNetworkUsable(false);
    mClock.Advance(33s);

    EXPECT_EQ(End(), 99999);
    EXPECT_EQ(mService.Count(Kind::Download), 1);
    EXPECT_EQ(mOwner->stored.LastCrc32Size, 100'000);
}

TEST_F(DownloadServiceFaultTest, BytesOfTwoVersionsOfTheCloudFileAreNeverResumed)
{
    NewTask(MIB);
    PauseAt(100'000);
    ReplaceCloudFile();
    StartAndStallAt(200'000);
    mProcessor->Pause();
    EXPECT_EQ(End(), 1000001);
    EXPECT_EQ(Run(), -9);
    EXPECT_THAT(FolderEntries(), ElementsAre("file.bin.kelpanuveapp.downloading"));

    // With the first version back in the cloud, no check would object to the mixture.
    mService.Files().PutFile("/file.bin", mContent.toStdString());
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
}

TEST_F(DownloadServiceFaultTest, ACloudFileThatWasOnlyMissingIsResumed)
{
    NewTask(MIB);
    PauseAt(100'000);
    mService.Script(Kind::FileMeta, Fault::Reply{.body = R"({"info":[{"errno":-9}]})"});
    EXPECT_EQ(Run(), -9);

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(Ranges(), testing::Each(From(100'000)));
}

TEST_F(DownloadServiceFaultTest, NoRetryGoesOutAfterTheRunHasEnded)
{
    mClock.HoldDelays();
    for (const Kind kind : {Kind::LocateDownload, Kind::FileMeta}) {
        NewTask(MIB);
        RefuseDefaultLink();
        mService.Script(Kind::Download, Fault::CutReply{5000});
        mService.Script(kind, Fault::CutReply{});
        const size_t delays = mClock.Delays().size();
        Start();
        WaitForFirstRequests();
        WaitUntil([&] { return mClock.Delays().size() > delays; });
        mProcessor->Sleep();
        EXPECT_EQ(End(), 1000002);

        mClock.Advance(3s);
        WaitUntil([] { return Platform::SpawnedOperationCount() == 0; });
        EXPECT_EQ(mService.Count(kind), 1);
    }
}

TEST_F(DownloadServiceFaultTest, OnlyAClearAnswerFailsTheFinalCheck)
{
    const auto item = [](const std::string& members) { return Fault::Reply{.body = R"({"info":[)" + members + "]}"}; };
    const std::tuple<Fault::Any, QString, int> cases[] = {
        {item(R"({"size":9000,"md5":"other"})"), "", 0},
        {item(R"({"size":9000,"md5":"other"})"), "own", -9},
        {item(R"({"size":9001,"md5":"own"})"), "own", -9},
        {item(R"({"errno":-9})"), "own", -9},
        {item(R"({"errno":-7})"), "own", 0},
        {item(R"({"errno":-9},{"errno":-9})"), "own", 0},
        {Fault::CutReply{}, "own", 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        const auto& [reply, md5, code] = entry;
        NewTask(9000);
        NewTask(mCmd->LocalPath(), mCmd->ServerPath(), 9000, md5);
        mService.Script(Kind::Download, Fault::CutReply{5000});
        mService.Script(Kind::FileMeta, reply, Every());
        EXPECT_EQ(Run(), code);
    }
}

TEST_F(DownloadServiceFaultTest, NoticesADeletedCloudFileWhileItRuns)
{
    NewTask(MIB);
    mService.Script(Kind::Download, Fault::Stall{}, Every());
    Start();
    WaitUntil([this] { return mService.StalledCount() == 1; });
    mClock.Advance(60s);
    WaitUntil([this] { return LogText().contains("total=1048576 write=0 continue wait"); });

    mService.Script(Kind::FileMeta, Fault::Reply{.body = R"({"errno":12,"info":[{"errno":-9}]})"});
    mClock.Advance(599s);
    EXPECT_EQ(mService.Count(Kind::FileMeta), 1);
    mClock.Advance(1s);
    EXPECT_EQ(End(), -9);
}

TEST_F(DownloadServiceFaultTest, APeriodicCheckDoesNotStandInForTheFinalOne)
{
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        NewTask(MIB);
        if (!answered)
            mService.Script(Kind::FileMeta, Fault::Stall{0});
        mService.Script(Kind::Download, Fault::Stall{5000}, Next(2));
        Start();
        WaitUntil([this] { return QFileInfo(CachePath()).size() == 5000; });
        mClock.Advance(33s);
        WaitUntil([this] { return QFileInfo(CachePath()).size() == 10'000; });
        mClock.Advance(27s);
        WaitUntil(
            [&] { return mService.Count(Kind::FileMeta) == 1 && (!answered || LogText().contains("continue wait")); });

        ReplaceCloudFile();
        mClock.Advance(6s);
        EXPECT_EQ(End(), -9);
    }
}

TEST_F(DownloadServiceFaultTest, KeepsToTheSpeedLimit)
{
    NewTask(MIB);
    RefuseDefaultLink();
    mService.SetSpeedLimit(100);
    mClock.HoldDelays();
    const size_t earlierDelays = mClock.Delays().size();
    Start();

    size_t pauses = 0;
    for (;; ++pauses) {
        WaitUntil([&] { return mClock.Delays().size() > earlierDelays + pauses || !mOwner->endCodes.isEmpty(); });
        if (!mOwner->endCodes.isEmpty())
            break;
        ASSERT_EQ(mClock.Delays().back(), 500ms);
        mClock.Advance(500ms);
    }
    // A mebibyte at 100 KiB a second takes 10.24 seconds of the clock.
    EXPECT_NEAR(pauses, 21, 2);
    EXPECT_EQ(End(), 0);
    EXPECT_TRUE(IsInPlace());
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
