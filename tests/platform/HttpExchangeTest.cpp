#include "platform/http/HttpExchange.h"

#include "platform/Errors.h"
#include "platform/http/CookieStore.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/RawServer.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

QCoro::Task<QByteArray> Fetch(HttpRequest request)
{
    const auto exchange = HttpExchange::Send(std::move(request));
    co_await exchange->Response();
    co_return co_await exchange->ReadAll();
}

class HttpExchangeTest : public PlatformFixture
{
protected:
    ~HttpExchangeTest() override { CookieStore::Shared().Delete(mCookie); }

    void SetCookie(const QString& domain)
    {
        CookieStore::Shared().Delete(mCookie);
        mCookie = {"SESSION", "s3cret", domain, "/"};
        CookieStore::Shared().Set(mCookie);
    }

    RawServer mServer;
    RawServer mOtherHost{"127.0.0.2"};
    HttpCookie mCookie;
};

TEST_F(HttpExchangeTest, AddressArrivesByteForByte)
{
    const QString target = "/api/precreate&a=1/../%7e%2f//x?path=%2Fa+b%2f&u=[1]&empty=";
    const auto exchange = HttpExchange::Send({.url = mServer.Url(target)});
    EXPECT_EQ(mServer.Received(0).Line(), "GET " + target.toUtf8() + " HTTP/1.1");
}

TEST_F(HttpExchangeTest, RefusesOtherSchemesAndInjectedHeaders)
{
    for (const char* url :
         {"ftp://127.0.0.1/a", "file:///etc/passwd", "/relative", "127.0.0.1/a", "http://a/b\r\nX: 1"})
        EXPECT_THROW(HttpExchange::Send({.url = url}), std::invalid_argument) << url;
    EXPECT_THROW(HttpExchange::Send({.url = mServer.Url(), .headers = {{"Host", "a\r\nX: 1"}}}), std::invalid_argument);

    for (const QByteArray location : {"file:///etc/passwd", "/again"}) {
        mServer.onRequest = [&](const auto& request) { request.Reply("", 302, "Location: " + location + "\r\n"); };
        EXPECT_THROW(Await(Fetch({.url = mServer.Url()})), NetworkError) << location.data();
    }
}

TEST_F(HttpExchangeTest, CookieReachesItsDomainAndNoOtherHostAcrossARedirect)
{
    mServer.onRequest = [&](const auto& request) {
        request.Reply("", 302, "Location: " + mOtherHost.Url("/moved").toUtf8() + "\r\n");
    };
    mOtherHost.onRequest = [](const auto& request) { request.Reply("arrived"); };

    const struct
    {
        const char* domain;
        const char* hostHeader;
        bool sent;
    } cases[] = {
        {"127.0.0.1", "", true},
        {"127.0.0.1", "elsewhere.test", true},
        {"disk.test", "files.disk.test:8080", true},
        {"disk.test", "notdisk.test", false},
        {"disk.test", "", false},
        {"0.0.1", "", false},
    };
    size_t index = 0;
    for (const auto& [domain, hostHeader, sent] : cases) {
        SCOPED_TRACE(std::string(domain) + " " + hostHeader);
        SetCookie(domain);
        HttpHeaders headers{{"Cookie", "own=1"}};
        if (*hostHeader != '\0')
            headers.append(HttpHeader{"Host", hostHeader});

        EXPECT_EQ(Await(Fetch({.url = mServer.Url(), .headers = headers})), "arrived");
        EXPECT_TRUE(
            mServer.Received(index).head.contains(sent ? "Cookie: own=1; SESSION=s3cret\r" : "Cookie: own=1\r"));
        EXPECT_FALSE(mOtherHost.Received(index).head.contains("Cookie"));
        EXPECT_TRUE(mOtherHost.Received(index).head.contains("Host: 127.0.0.2"));
        ++index;
    }
}

TEST_F(HttpExchangeTest, RedirectRepeatsAPostOnlyWhenItsStatusSaysSo)
{
    mOtherHost.onRequest = [](const auto& request) { request.Reply(request.Line().left(4) + request.body); };
    for (const auto& [status, arrived] : {std::pair{303, "GET "}, {307, "POSTa=1"}}) {
        mServer.onRequest = [&](const auto& request) {
            request.Reply("", status, "Location: " + mOtherHost.Url().toUtf8() + "\r\n");
        };
        EXPECT_EQ(Await(Fetch({.method = HttpMethod::Post, .url = mServer.Url(), .body = "a=1"})), arrived);
    }
}

TEST_F(HttpExchangeTest, PostIsNotRepeatedWhenAReusedConnectionDrops)
{
    mServer.onRequest = [this](const auto& request) {
        if (mServer.Count() == 2)
            request.socket->close();
        else
            request.Reply("done");
    };
    const HttpRequest post{.method = HttpMethod::Post, .url = mServer.Url(), .body = "delete=1"};
    Await(Fetch(post));

    EXPECT_THROW(Await(Fetch(post)), NetworkError);
    EXPECT_EQ(mServer.Received(1).socket, mServer.Received(0).socket);
    EXPECT_EQ(mServer.Count(), 2U);
}

TEST_F(HttpExchangeTest, BodiesLargerThanTheQueuesStreamIntactBothWays)
{
    const QByteArray bytes = RandomBytes(9'000'001);
    mServer.onRequest = [](const auto& request) { request.Reply(request.body, 200, "Content-Encoding: gzip\r\n"); };

    const auto exchange =
        HttpExchange::Send({.method = HttpMethod::Post, .url = mServer.Url(), .streamedBodySize = bytes.size()});
    for (qsizetype offset = 0; offset < bytes.size(); offset += 50'000)
        Await(exchange->Write(bytes.mid(offset, 50'000)));
    EXPECT_EQ(Await(exchange->Response()).status, 200);

    const QByteArray first = Await(exchange->Read(1));
    EXPECT_EQ(first.size(), 1);
    EXPECT_EQ(first + Await(exchange->ReadAll()), bytes);
}

TEST_F(HttpExchangeTest, BodyThatEndsWhileItsReaderIsBehindLosesNothing)
{
    // A little more than the queue holds, so the end arrives while the transfer is paused.
    const QByteArray bytes = RandomBytes(2 * 1024 * 1024 + 300'000);
    const QByteArray framings[] = {
        "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes,
        "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n0\r\n\r\n",
        "Connection: close\r\n\r\n" + bytes,
    };
    mOtherHost.onRequest = [](const auto& request) { request.Reply(""); };
    size_t index = 0;
    for (const QByteArray& framing : framings) {
        const auto exchange = HttpExchange::Send({.url = mServer.Url()});
        const QPointer<QTcpSocket> socket = mServer.Received(index++).socket;
        socket->write("HTTP/1.1 200 OK\r\n" + framing);
        socket->disconnectFromHost();
        Await(exchange->Response());
        // Each of these takes the network thread another turn, in which it also reads on.
        for (int turn = 0; turn < 20; ++turn)
            Await(Fetch({.url = mOtherHost.Url()}));

        EXPECT_TRUE(Await(exchange->ReadAll()) == bytes) << framing.left(17).constData();
    }
}

TEST_F(HttpExchangeTest, RefusalThatComesBeforeTheBodyIsSentReachesTheWriter)
{
    const QByteArray piece = RandomBytes(100'000);
    constexpr int PIECES = 400;
    for (const int piecesBeforeRefusal : {0, 2}) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        const auto exchange = HttpExchange::Send({.method = HttpMethod::Post,
                                                  .url = "http://127.0.0.1:" + QString::number(server.serverPort()),
                                                  .streamedBodySize = PIECES * piece.size()});
        for (int i = 0; i < piecesBeforeRefusal; ++i)
            Await(exchange->Write(piece));
        WaitUntil([&] { return server.hasPendingConnections(); });
        QTcpSocket* socket = server.nextPendingConnection();
        socket->setReadBufferSize(1000);
        WaitUntil([&] { return socket->bytesAvailable() > 0; });
        socket->write("HTTP/1.1 413 Too Large\r\nContent-Length: 4\r\n\r\nfull");

        for (int i = piecesBeforeRefusal; i < PIECES; ++i)
            Await(exchange->Write(piece));
        EXPECT_EQ(Await(exchange->Response()).status, 413);
        EXPECT_EQ(Await(exchange->ReadAll()), "full");
    }
}

TEST_F(HttpExchangeTest, RefusalOnAConnectionToBeClosedEndsWithItsBodyWhileTheServerLingers)
{
    const QByteArray refusal = R"({"error_code":31021})";
    mServer.onHead = [&](const RawServer::Request& request) {
        request.socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: " + QByteArray::number(refusal.size()) +
                              "\r\nConnection: close\r\n\r\n");
        request.socket->flush();
        // The server reads on and keeps the connection.
        QTimer::singleShot(50ms, request.socket, [socket = request.socket, refusal] { socket->write(refusal); });
    };
    const auto exchange =
        HttpExchange::Send({.method = HttpMethod::Post, .url = mServer.Url(), .streamedBodySize = 1'000'000});
    Await(exchange->Write(RandomBytes(1000)));

    EXPECT_EQ(Await(exchange->Response()).status, 400);
    EXPECT_TRUE(exchange->IsBodyRefused());
    EXPECT_EQ(Await(exchange->ReadAll()), refusal);
}

TEST_F(HttpExchangeTest, CutBodyDeliversWhatArrivedAndThenFails)
{
    const auto exchange = HttpExchange::Send({.url = mServer.Url()});
    mServer.Received(0).socket->write("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\ncontent-length: 10\r\n\r\nhalf");
    mServer.Received(0).socket->close();

    EXPECT_EQ(HeaderValue(Await(exchange->Response()).headers, "Content-Length"), "10");
    EXPECT_EQ(Await(exchange->Read(100)), "half");
    EXPECT_THROW(Await(exchange->Read(100)), NetworkError);
}

TEST_F(HttpExchangeTest, AbortEndsTheWaitAndDropsTheConnection)
{
    const auto exchange = HttpExchange::Send({.url = mServer.Url()});
    QCoro::Task<HttpResponse> response = exchange->Response();
    const RawServer::Request& request = mServer.Received(0);

    exchange->Abort();
    EXPECT_THROW(Await(std::move(response)), OperationCancelled);
    WaitUntil([&] { return request.socket->state() == QAbstractSocket::UnconnectedState; });
}

TEST_F(HttpExchangeTest, UntrustedCertificateIsRefused)
{
    const QString pem = PathOf("self-signed.pem");
    RunTool("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
            "-keyout - -out - > " +
            pem);
    QProcess server;
    const auto stopServer = qScopeGuard([&] {
        server.kill();
        server.waitForFinished();
    });
    server.start("openssl", {"s_server", "-www", "-no_dhe", "-accept", "127.0.0.1:0", "-cert", pem});
    WaitUntil([&] { return server.canReadLine(); });
    const QString url = "https://" + server.readLine().trimmed().split(' ').last() + '/';
    RunTool("curl --silent --fail --cacert " + pem + ' ' + url);

    EXPECT_THAT([&] { Await(Fetch({.url = url})); },
                testing::ThrowsMessage<NetworkError>(testing::HasSubstr("certificate")));
}

} // namespace
