#include "common/statistics/ILogStatistics.h"
#include "common/statistics/StatFile.h"
#include "platform/PrivateStorage.h"
#include "platform/http/HttpExchange.h"
#include "tests/common/OutsideReading.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/RawServer.h"

#include <QDir>

using namespace CommonLib::Statistics;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

class LogStatisticsTest : public PlatformFixture
{
protected:
    LogStatisticsTest()
    {
        mServer.onRequest = [this](const auto& request) { request.Reply(mReply, mStatus); };
        Restart();
    }

    void TearDown() override
    {
        mStatistics.reset();
        PlatformFixture::TearDown();
    }

    static void Settle()
    {
        WaitUntil([] { return SpawnedOperationCount() == 0; });
    }

    void Restart()
    {
        mStatistics = LogStatisticsFactory::CreateLogStatistics();
        mStatistics->Init(mServer.Url("/statistics?ver=1"), "agent");
    }

    void CountAndUpload(const QString& op)
    {
        mStatistics->AddCountLog0(op, 1);
        mStatistics->SetDelayUploadLogTime(0);
        Settle();
    }

    void Pass(std::chrono::seconds time)
    {
        mClock.Advance(time);
        Settle();
    }

    QByteArray Uploaded(size_t index) { return UploadedText(mServer.Received(index).body); }
    static QStringList BatchFiles(const QString& userDir = {})
    {
        return QDir(PrivateStorage::PathOf(userDir)).entryList({"[0-9]*.dat"});
    }

    RawServer mServer;
    QByteArray mReply = "{}";
    int mStatus = 200;
    std::shared_ptr<ILogStatistics> mStatistics;
};

TEST_F(LogStatisticsTest, UploadHoldsMergedCountersInTheServicesFormat)
{
    mStatistics->AddCountLog0("a", 2);
    mStatistics->AddCountLog1("a", "X", 1);
    mStatistics->AddCountLog1("a", "x", 1);
    mStatistics->AddCountLog4("b", "0", "1", "2", "三", 1);
    mStatistics->AddSelfDefineLog("c", "free");
    mStatistics->AddSelfDefineLog("c", "free");
    EXPECT_THROW(mStatistics->AddCountLog2("a", "x", " ", 1), std::invalid_argument);
    EXPECT_THROW(mStatistics->AddCountLog0("a", 0), std::invalid_argument);
    CountAndUpload("a");

    EXPECT_EQ(Uploaded(0), "op=a@#count=3\r\nop=a@#other0=X@#count=2\r\n"
                           "op=b@#other0=0@#other1=1@#other2=2@#other3=三@#count=1\r\n"
                           "op=c@#extra_param=free\r\nop=c@#extra_param=free\r\n");
    const RawServer::Request& request = mServer.Received(0);
    EXPECT_THAT(request.Line().toStdString(),
                testing::MatchesRegex("POST /statistics\\?ver=1&id=[0-9]{13}[0-9a-f]{32} .*"));
    EXPECT_TRUE(
        request.head.contains("Content-Type: multipart/form-data; boundary=--MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"));
    EXPECT_EQ(request.body.left(144), "----MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"
                                      "Content-Disposition: form-data; name=\"userfile\"; filename=\"file\"\r\n"
                                      "Content-Type: application/octet-stream\r\n\r\n");
    EXPECT_EQ(request.body.right(40), "\r\n----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n");
    EXPECT_THAT(BatchFiles(), testing::IsEmpty());
}

TEST_F(LogStatisticsTest, UploadComesAfterTheShortestDelayOrAtTheSizeLimit)
{
    mStatistics->AddCountLog0("a", 1);
    for (const int seconds : {30, 10, 20, -1})
        mStatistics->SetDelayUploadLogTime(seconds);
    Pass(9s);
    EXPECT_EQ(mServer.Count(), 0U);
    Pass(1s);
    EXPECT_EQ(mServer.Count(), 1U);

    mStatistics->AddSelfDefineLog("big", QString(1048576, 'x'));
    EXPECT_TRUE(Uploaded(1).startsWith("op=big@#extra_param=xxx"));
}

TEST_F(LogStatisticsTest, EachAccountKeepsItsOwnCountersAcrossRestarts)
{
    mStatistics->SetAccountInfo("credential", "anna");
    Settle();
    mStatistics->AddCountLog0("点击", 2);
    Await(mStatistics->Commit());
    EXPECT_EQ(Unscrambled(PrivateStorage::PathOf("anna/localdata.dat")),
              R"({"statistics":[{"count":2,"extra_param":null,"op":"点击",)"
              R"("other0":null,"other1":null,"other2":null,"other3":null}],"taskids":null})");

    mStatistics->SetAccountInfo("", "");
    mStatistics->SetAccountInfo("other", "ben");
    Settle();
    CountAndUpload("ben");
    Restart();
    mStatistics->SetAccountInfo("credential", "anna");
    Settle();
    CountAndUpload("点击");

    EXPECT_EQ(Uploaded(0), "op=ben@#count=1\r\n");
    EXPECT_EQ(Uploaded(1), "op=点击@#count=3\r\n");
}

TEST_F(LogStatisticsTest, NewestFiveRefusedBatchesAreRetriedOneAMinuteForAWeek)
{
    const std::pair<int, QByteArray> refusals[] = {{200, R"({"errno":2})"}, {500, "{}"}, {200, "<html>"}};
    for (int i = 0; i < 6; ++i) {
        std::tie(mStatus, mReply) = refusals[i % 3];
        mClock.Advance(1ms);
        CountAndUpload("op" + QString::number(i));
    }
    EXPECT_EQ(BatchFiles().size(), 5);

    mReply = R"({"errno":0})";
    Restart();
    Settle();
    Pass(1s);
    Pass(59s);
    ASSERT_EQ(mServer.Count(), 7U);
    EXPECT_EQ(Uploaded(6), "op=op1@#count=1\r\n");
    EXPECT_EQ(mServer.Received(6).Line(), mServer.Received(1).Line());
    Pass(3s);
    EXPECT_EQ(BatchFiles().size(), 3);

    mClock.SetNow(mClock.Now() + 604800s);
    Pass(3s);
    EXPECT_THAT(BatchFiles(), testing::IsEmpty());
    EXPECT_EQ(mServer.Count(), 8U);
}

TEST_F(LogStatisticsTest, BatchInFlightAtTheProgramsEndIsSentByTheNextRun)
{
    Settle();
    const auto answer = std::exchange(mServer.onRequest, nullptr);
    mStatistics->AddCountLog0("a", 1);
    mStatistics->SetDelayUploadLogTime(0);
    mServer.Received(0);

    mStatistics.reset();
    HttpExchange::DisconnectAll();
    mServer.onRequest = answer;
    Restart();
    Settle();
    Pass(1s);

    ASSERT_EQ(mServer.Count(), 2U);
    EXPECT_EQ(mServer.Received(1).Line(), mServer.Received(0).Line());
    EXPECT_EQ(Uploaded(1), "op=a@#count=1\r\n");
}

TEST_F(LogStatisticsTest, BatchInFlightAtASignOutStaysWithItsAccountUnlessItIsAccepted)
{
    mServer.onRequest = nullptr;
    size_t index = 0;
    for (const auto& [status, kept] : {std::pair{200, 0}, {500, 1}}) {
        mStatistics->SetAccountInfo("credential", "anna");
        Settle();
        mStatistics->AddCountLog0("a", 1);
        mStatistics->SetDelayUploadLogTime(0);
        mStatistics->SetAccountInfo("", "");
        mServer.Received(index++).Reply("{}", status);
        Settle();

        EXPECT_THAT(BatchFiles(), testing::IsEmpty());
        EXPECT_EQ(BatchFiles("anna").size(), kept);
    }
}

TEST_F(LogStatisticsTest, DamagedFileIsIgnored)
{
    Settle();
    WriteFile(PrivateStorage::PathOf("localdata.dat"), RandomBytes(100));
    Restart();
    CountAndUpload("a");
    EXPECT_EQ(Uploaded(0), "op=a@#count=1\r\n");
}

TEST_F(LogStatisticsTest, ShorterTextReplacesTheWholeFile)
{
    StatFile& files = StatFile::Instance();
    Await(files.WriteJSONToFile("dir", "a.dat", "a rather long text"));
    Await(files.WriteJSONToFile("dir", "a.dat", "短"));
    EXPECT_EQ(Await(files.ReadFromFile("dir", "a.dat")), "短");
}

} // namespace
