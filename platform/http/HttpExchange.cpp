/*
 * Runs one request across as many transfers as its redirects need. Start builds a transfer from
 * the current request and address and hands it to the network thread. Response stores the cookies
 * of each answer and, on a redirect, aborts that transfer, rewrites the request and starts anew.
 * Read then serves the last transfer's body from a local queue of chunks, so Response must finish
 * first, or a redirect's own body could be taken for the reply. The coroutines hold a shared
 * reference, so the exchange outlives a pending call.
 */
#include "platform/http/HttpExchange.h"

#include "platform/http/CookieStore.h"
#include "platform/http/CurlTransfer.h"
#include "platform/http/NetworkThread.h"

namespace Platform {
namespace {

constexpr int MAX_REDIRECTS = 10;
constexpr qsizetype MAX_WHOLE_BODY_SIZE = 64 * 1024 * 1024;

bool RedirectRepeatsBody(int status)
{
    return status == 307 || status == 308;
}

void RemoveHeader(HttpHeaders& headers, QByteArrayView name)
{
    headers.removeIf([name](const HttpHeader& header) { return header.IsNamed(name); });
}

HttpRequest WithStoredCookies(HttpRequest request, const HttpUrl& url)
{
    QByteArrayList pairs = CookieStore::Shared().PairsFor(url, HeaderValue(request.headers, "Host"));
    if (const QByteArray own = HeaderValue(request.headers, "Cookie"); !own.isEmpty())
        pairs.prepend(own);
    RemoveHeader(request.headers, "Cookie");
    if (!pairs.isEmpty())
        request.headers.append({"Cookie", pairs.join("; ")});
    return request;
}

} // namespace

std::shared_ptr<HttpExchange> HttpExchange::Send(HttpRequest request)
{
    std::optional<HttpUrl> url = HttpUrl::Parse(request.url);
    if (!url)
        throw std::invalid_argument("The address is not an absolute http or https address.");
    return std::make_shared<HttpExchange>(Key(), std::move(request), std::move(*url));
}

void HttpExchange::DisconnectAll()
{
    NetworkThread::Shared().RemoveAll();
}

HttpExchange::HttpExchange(Key, HttpRequest request, HttpUrl url) : mRequest(std::move(request)), mUrl(std::move(url))
{
    Start();
}

HttpExchange::~HttpExchange()
{
    Abort();
}

QCoro::Task<void> HttpExchange::Write(QByteArray bytes)
{
    const auto self = shared_from_this();
    co_await mTransfer->Send(std::move(bytes));
}

Clock::SteadyTime HttpExchange::LastSendTime() const
{
    return mTransfer->LastSendTime();
}

bool HttpExchange::IsBodyRefused() const
{
    return mTransfer->IsBodyRefused();
}

void HttpExchange::OnBodyRefused(std::function<void()> callback)
{
    mTransfer->OnBodyRefused(std::move(callback));
}

QCoro::Task<HttpResponse> HttpExchange::Response()
{
    const auto self = shared_from_this();
    for (int redirects = 0;; ++redirects) {
        const HttpResponse response = co_await mTransfer->Response();
        // Stored before the redirect is followed, so that the next request can already carry
        // cookies set by this answer.
        CookieStore::Shared().Receive(mUrl, response);
        if (!IsRedirect(response))
            co_return response;
        // Ten redirects are followed; an eleventh throws.
        if (redirects == MAX_REDIRECTS)
            throw NetworkError("Too many redirects.");
        FollowRedirect(response);
    }
}

QCoro::Task<QByteArray> HttpExchange::Read(qsizetype maxSize)
{
    const auto self = shared_from_this();
    if (mUnread.empty())
        mUnread = co_await mTransfer->Receive();
    if (mUnread.empty())
        co_return QByteArray();

    QByteArray bytes = std::move(mUnread.front());
    mUnread.pop_front();
    // With a chunk of 10 bytes and a maximum of 4, the caller gets 4 and the other 6 return to the
    // front, keeping the order.
    if (bytes.size() > maxSize) {
        mUnread.push_front(bytes.sliced(maxSize));
        bytes.truncate(maxSize);
    }
    co_return bytes;
}

QCoro::Task<QByteArray> HttpExchange::ReadAll(std::function<void()> onProgress)
{
    const auto self = shared_from_this();
    QByteArray body;
    // A body of exactly the limit passes, because one more Read finds its end. A single byte
    // beyond it leaves the loop and throws.
    while (body.size() <= MAX_WHOLE_BODY_SIZE) {
        const QByteArray bytes = co_await Read(MAX_WHOLE_BODY_SIZE);
        if (bytes.isEmpty())
            co_return body;
        body += bytes;
        if (onProgress)
            onProgress();
    }
    throw NetworkError("The reply is too long.");
}

void HttpExchange::Abort()
{
    mUnread.clear();
    mTransfer->Abort();
}

void HttpExchange::Start()
{
    // The stored cookies go into a copy. mRequest keeps only the caller's own headers, so a
    // redirect does not carry one address's cookies to the next.
    mTransfer = std::make_shared<CurlTransfer>(WithStoredCookies(mRequest, mUrl));
    NetworkThread::Shared().Add(mTransfer);
}

bool HttpExchange::IsRedirect(const HttpResponse& response) const
{
    // A streamed body is gone once it is sent, and the answer to a request without it would say nothing about it.
    if (mRequest.streamedBodySize || HeaderValue(response.headers, "Location").isEmpty())
        return false;
    return (response.status >= 301 && response.status <= 303) || RedirectRepeatsBody(response.status);
}

// Done here rather than by libcurl, so that cookies are chosen anew for each address.
void HttpExchange::FollowRedirect(const HttpResponse& response)
{
    Abort();
    std::optional<HttpUrl> target = mUrl.Resolve(HeaderValue(response.headers, "Location"));
    if (!target)
        throw NetworkError("A redirect leads to no http or https address.");

    // The caller's credentials are meant for the first origin. They leave mRequest for good, so a
    // later redirect back does not restore them.
    if (!target->HasSameOrigin(mUrl)) {
        for (const char* name : {"Authorization", "Cookie", "Host"})
            RemoveHeader(mRequest.headers, name);
    }
    // After 301, 302 or 303 the request goes on as a GET without a body; 307 and 308 send method
    // and body again.
    if (!RedirectRepeatsBody(response.status)) {
        mRequest.method = HttpMethod::Get;
        mRequest.body.clear();
        RemoveHeader(mRequest.headers, "Content-Type");
    }
    mUrl = std::move(*target);
    mRequest.url = mUrl.text;
    Start();
}

} // namespace Platform
