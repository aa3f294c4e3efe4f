#include "common/http/IHttpEngine.h"
#include "platform/Errors.h"
#include "platform/http/HttpExchange.h"
#include "tests/support/LogText.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/RawServer.h"

using namespace CommonLib::Http;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

class HttpEngineTest : public PlatformFixture
{
protected:
    void TearDown() override
    {
        mEngine.reset();
        PlatformFixture::TearDown();
    }

    QCoro::Task<IHttpEngine::Result> Post(const QString& path = "/")
    {
        return mEngine->PostAsync(mServer.Url(path), "a=1", {}, {}, mRequestId);
    }

    /// A whole exchange passes through the network thread and back, and with it whatever was sent before.
    static void LetTheNetworkCatchUp()
    {
        RawServer other;
        other.onRequest = [](const auto& request) { request.Reply(""); };
        Await(HttpExchange::Send({.url = other.Url()})->Response());
    }

    RawServer mServer;
    std::shared_ptr<IHttpEngine> mEngine = HttpEngineFactory::CreateHttpEngine();
    qint64 mRequestId = -1;
};

TEST_F(HttpEngineTest, PostCarriesItsHeadersAndAnErrorStatusIsAResult)
{
    mServer.onRequest = [](const auto& request) { request.Reply("sorry", 500); };
    mEngine->SetGlobalUserAgent("(agent;1)");
    EXPECT_FALSE(mEngine->SetGlobalCookie({"VTRAX", "old", "127.0.0.1", "/"}));
    EXPECT_TRUE(mEngine->SetGlobalCookie({"VTRAX", "new", "127.0.0.1", "/"}));

    const auto result =
        Await(mEngine->PostAsync(mServer.Url(), "a=1", {{"b", "2"}, {"c", "3"}}, {{"X-Own", "4"}}, mRequestId));
    EXPECT_EQ(result->StatusCode(), 500);
    EXPECT_EQ(Await(result->Content()), "sorry");
    EXPECT_EQ(mServer.Received(0).body, "a=1");
    EXPECT_THAT(QString(mServer.Received(0).head).split("\r\n"),
                testing::IsSupersetOf({"Accept: */*", "Content-Type: application/x-www-form-urlencoded", "X-Own: 4",
                                       "User-Agent: (agent;1)", "Cookie: b=2; c=3; VTRAX=new"}));

    mEngine->DeleteGlobalCookie();
    Await(mEngine->GetAsync(mServer.Url(), {}, {}, mRequestId));
    EXPECT_FALSE(mEngine->GetGlobalCookieValue());
    EXPECT_FALSE(mServer.Received(1).head.contains("Cookie"));
}

TEST_F(HttpEngineTest, TwentyRunAtOnceAndACancelledWaitingOneIsNeverSent)
{
    EXPECT_THROW(mEngine->GetAsync("ftp://127.0.0.1/", {}, {}, mRequestId), std::invalid_argument);
    std::vector<QCoro::Task<IHttpEngine::Result>> requests;
    for (int id = 1; id <= 23; ++id) {
        requests.push_back(Post('/' + QString::number(id)));
        EXPECT_EQ(mRequestId, id);
    }
    mServer.Received(19);

    mEngine->CancelRequest(21);
    EXPECT_THROW(Await(std::move(requests[20])), OperationCancelled);
    EXPECT_THROW(mEngine->CancelRequest(21), InvalidOperation);
    EXPECT_EQ(mServer.Count(), 20U);

    mServer.Received(7).Reply("");
    EXPECT_EQ(mServer.Received(20).Line(), "POST /22 HTTP/1.1");
    mEngine->CancelRequest(22);
    EXPECT_THROW(Await(std::move(requests[21])), OperationCancelled);
    EXPECT_EQ(mServer.Received(21).Line(), "POST /23 HTTP/1.1");
}

TEST_F(HttpEngineTest, CancellingARunningRequestDropsItsConnectionAndFreesItsPlace)
{
    std::vector<QCoro::Task<IHttpEngine::Result>> requests;
    for (int id = 1; id <= 21; ++id)
        requests.push_back(Post('/' + QString::number(id)));
    const QPointer<QTcpSocket> first = mServer.Received(0).socket;
    mServer.Received(19);

    mEngine->CancelRequest(1);
    EXPECT_THROW(Await(std::move(requests[0])), OperationCancelled);
    WaitUntil([&] { return !first || first->state() == QAbstractSocket::UnconnectedState; });
    EXPECT_EQ(mServer.Received(20).Line(), "POST /21 HTTP/1.1");
    EXPECT_THROW(mEngine->CancelRequest(1), InvalidOperation);
    EXPECT_THROW(mEngine->CancelRequest(IHttpEngine::INVALID_REQUESTID), InvalidOperation);
}

TEST_F(HttpEngineTest, SilentServerEndsInATimeOutLoggedWithoutTheParameters)
{
    auto request = Post("/api/list?rand=signature&time=1");
    mServer.Received(0);
    mClock.Advance(60s);
    EXPECT_FALSE(request.isReady());
    mClock.Advance(4s);
    EXPECT_THROW(Await(std::move(request)), NetworkTimeout);

    const QByteArray log = LogText();
    EXPECT_TRUE(log.contains("ERROR|HttpEngine : uri=" + mServer.Url("/api/list").toUtf8() + ", timeout\r\n"));
    EXPECT_FALSE(log.contains("signature"));
}

TEST_F(HttpEngineTest, StalledBodyEndsInATimeOut)
{
    mServer.onRequest = [](const auto& request) {
        request.socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
    };
    auto content = Await(Post())->Content();
    mClock.Advance(60s);
    EXPECT_FALSE(content.isReady());
    mClock.Advance(4s);
    EXPECT_THROW(Await(std::move(content)), NetworkTimeout);
}

TEST_F(HttpEngineTest, SlowButLivingBodyOutlastsTheTimeOut)
{
    auto reply = Post();
    const QPointer<QTcpSocket> socket = mServer.Received(0).socket;
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n");
    const auto result = Await(std::move(reply));
    auto content = result->Content();
    for (const char byte : {'d', 'r', 'i', 'p', 's'}) {
        mClock.Advance(20s);
        socket->putChar(byte);
        LetTheNetworkCatchUp();
    }
    EXPECT_EQ(Await(std::move(content)), "drips");
}

TEST_F(HttpEngineTest, BrokenConnectionIsANetworkErrorWithItsCause)
{
    mServer.onRequest = [](const auto& request) { request.socket->close(); };
    EXPECT_THAT([this] { Await(Post()); }, testing::Throws<NetworkError>(testing::Truly([](const auto& e) {
                    return Describe(e).contains("SendRequestAsync Exception --->");
                })));
}

} // namespace
