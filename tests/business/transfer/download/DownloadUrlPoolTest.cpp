#include "business/transfer/download/DownloadUrlPool.h"

#include "tests/support/ServiceFixture.h"

#include <nlohmann/json.hpp>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace std::chrono_literals;
using namespace Testing;
using DevService::RequestKind;
using enum EFileDownloadErrorLevel;
using enum DownloadUrlPool::EGetUrlStatus;

constexpr int NO_LINK = -1;
constexpr int DEFAULT_LINK = 2;
constexpr char TWO_LINKS[] = R"({"min_timeout":3,"max_timeout":10,"sl":100,"urls":[
    {"url":"http://127.0.0.2/f?sign=b","rank":2},{"url":"http://127.0.0.3/f?sign=a","rank":1,"host":"edge.test"}]})";

class DownloadUrlPoolTest : public ServiceFixture
{
protected:
    DownloadUrlPoolTest() { Authenticate(); }

    void Init(const std::string& locateReply, int status = 200)
    {
        mService.ClearScript();
        mService.Script(RequestKind::LocateDownload, DevService::Fault::Reply{status, locateReply},
                        DevService::Every());
        mLoadResult.reset();
        mPool = std::make_shared<DownloadUrlPool>();
        mPool->OnLoadCompleteEvent = [this](int errNo) { mLoadResult = errNo; };
        mPool->OnTotalSpeedLimitSetEvent = [this](quint32 bps) { mSpeedLimit = bps; };
        mPool->Init("/my docs/a.txt");
    }

    int Load(const std::string& locateReply, int status = 200)
    {
        Init(locateReply, status);
        WaitUntil([this] { return mLoadResult.has_value(); });
        return *mLoadResult;
    }

    int Best() { return mPool->GetUrl(0, -1).value_or(DownloadLink()).UrlId; }

    void Feed(int urlId, EFileDownloadErrorLevel level, int times = 1)
    {
        while (times-- > 0)
            mPool->Feedback(urlId, level);
    }

    std::shared_ptr<DownloadUrlPool> mPool;
    std::optional<int> mLoadResult;
    quint32 mSpeedLimit = 0;
};

TEST_F(DownloadUrlPoolTest, ServesTheDefaultLinkUntilBetterOnesAreLocated)
{
    Init(TWO_LINKS);
    EXPECT_EQ(mPool->UrlStatus(), URLSTATUS_GETTING);
    EXPECT_EQ(Best(), DEFAULT_LINK);
    EXPECT_THAT(mPool->GetUrl(0, -1)->Url.toStdString(),
                testing::ContainsRegex("&path=%2Fmy\\+docs%2Fa.txt&err_ver=1.0&logid=[0-9]+&logid=[0-9]+&ru=MC0%3D$"));

    WaitUntil([this] { return mLoadResult == 0; });
    EXPECT_EQ(mService.Requests(RequestKind::LocateDownload).at(0).body, "path=%2Fmy+docs%2Fa.txt");
    EXPECT_EQ(mSpeedLimit, 102400U);
    const DownloadLink link = mPool->GetUrl(1024, -1).value();
    EXPECT_EQ(link.UrlId, 4);
    EXPECT_THAT(link.Url.toStdString(),
                testing::MatchesRegex("http://127.0.0.3/f\\?sign=a&logid=[0-9]+&ru=MTAyNC0%3D"));
    EXPECT_EQ(Platform::HeaderValue(link.Headers, "Host"), "edge.test");
}

TEST_F(DownloadUrlPoolTest, DropsSilencesAndBringsBackLinks)
{
    Load(TWO_LINKS);
    Feed(4, DOWNLOADERROR_LOW, 29);
    EXPECT_EQ(Best(), 4);
    Feed(4, DOWNLOADERROR_LOW);
    EXPECT_EQ(Best(), 3);
    Feed(3, DOWNLOADERROR_SUCCESS);
    EXPECT_EQ(Best(), 4);

    Feed(4, DOWNLOADERROR_MID, 9);
    EXPECT_EQ(Best(), 4);
    Feed(4, DOWNLOADERROR_MID);
    Feed(4, DOWNLOADERROR_SUCCESS);
    EXPECT_EQ(Best(), 3);
    Feed(3, DOWNLOADERROR_HIGH);
    EXPECT_EQ(Best(), DEFAULT_LINK);
    Feed(DEFAULT_LINK, DOWNLOADERROR_FATAL);
    EXPECT_EQ(Best(), NO_LINK);
}

TEST_F(DownloadUrlPoolTest, RevivesSilencedLinksTwiceAndOnlyWithANetwork)
{
    Load(R"({"min_timeout":3,"max_timeout":10})");
    Feed(DEFAULT_LINK, DOWNLOADERROR_LOW, 30);
    SetNetworkUsable(false);
    EXPECT_EQ(Best(), NO_LINK);
    SetNetworkUsable(true);

    for (const auto timeout : {6s, 10s}) {
        EXPECT_EQ(mPool->GetUrl(0, -1).value().Timeout, timeout);
        Feed(DEFAULT_LINK, DOWNLOADERROR_LOW, 30);
    }
    EXPECT_EQ(Best(), NO_LINK);
}

TEST_F(DownloadUrlPoolTest, AFailedLocateRequestLeavesTheDefaultLink)
{
    const std::tuple<int, const char*, int> cases[] = {
        {404, R"({"error_code":31066})", 31066},
        {200, R"({"errno":-6})", 99999},
        {500, "{}", 99999},
        {200, "<html>", 99999},
    };
    for (const auto& [status, reply, errNo] : cases) {
        EXPECT_EQ(Load(reply, status), errNo) << reply;
        EXPECT_EQ(mPool->UrlStatus(), URLSTATUS_FAILED);
        EXPECT_EQ(Best(), DEFAULT_LINK);
    }
}

TEST_F(DownloadUrlPoolTest, RunsOutOfLinksWhateverNumbersTheServiceSends)
{
    for (const qint64 extreme : {qint64{INT_MAX}, qint64{INT_MIN}}) {
        const nlohmann::json reply = {
            {"sl", extreme * (qint64{1} << 32)},
            {"min_timeout", extreme},
            {"max_timeout", extreme},
            {"rank_param", {{"max_continuous_failure", extreme}, {"bak_rank_slice_num", extreme}}},
            {"urls", {{{"url", "http://127.0.0.2/f?a"}, {"rank", extreme}}}},
        };
        ASSERT_EQ(Load(reply.dump()), 0);
        for (int request = 0; request < 1000; ++request)
            Feed(Best(), DOWNLOADERROR_LOW);
        EXPECT_EQ(Best(), NO_LINK);
    }
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
