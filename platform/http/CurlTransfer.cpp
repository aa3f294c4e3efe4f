#include "platform/http/CurlTransfer.h"

#include "platform/http/NetworkThread.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

constexpr qint64 MAX_INCOMING_SIZE = 2 * 1024 * 1024;
// Small, because the writer takes a queued byte for a sent one: in its progress.
constexpr qint64 MAX_OUTGOING_SIZE = 256 * 1024;
constexpr long SOCKET_BUFFER_SIZE = 256 * 1024;
// What libcurl and the socket may each hold back. Nobody sees it leave, so a slow link must not need long for it.
constexpr int UNSENT_BUFFER_SIZE = 64 * 1024;
constexpr int MAX_HEADER_COUNT = 1000;

CurlTransfer& Self(void* context)
{
    return *static_cast<CurlTransfer*>(context);
}

int LimitUnsentBytes(void*, curl_socket_t socket, curlsocktype)
{
    ::setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BUFFER_SIZE, sizeof UNSENT_BUFFER_SIZE);
    return CURL_SOCKOPT_OK;
}

QByteArray HeaderLine(const HttpHeader& header)
{
    QByteArray line = header.name + ": " + header.value.trimmed();
    if (std::ranges::any_of(line, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }))
        throw std::invalid_argument("The header " + header.name.toStdString() + " holds a control character.");
    return line;
}

} // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request)
    : mHandle(NetworkThread::Shared().CreateHandle()),
      mUnsentSize(request.streamedBodySize.value_or(request.body.size()))
{
    if (!request.body.isEmpty()) {
        mOutgoing.push_back(request.body);
        mOutgoingSize = request.body.size();
    }
    Configure(request);
    ConfigureHeaders(request);
}

void CurlTransfer::Configure(const HttpRequest& request)
{
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); };

    set(CURLOPT_URL, request.url.toUtf8().constData());
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A paused HTTP/2 stream goes on buffering, which would defeat the bounded queues.
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort waits for a name lookup to end, and every other transfer with it.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_BUFFERSIZE, SOCKET_BUFFER_SIZE);
    // For every request, because a post may reuse its connection.
    set(CURLOPT_SOCKOPTFUNCTION, &LimitUnsentBytes);
    set(CURLOPT_ERRORBUFFER, mErrorText);

    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, void* self) {
            return Self(self).OnHeaderLine(QByteArrayView(data, static_cast<qsizetype>(size)));
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
            return Self(self).OnBodyBytes(QByteArrayView(data, static_cast<qsizetype>(size)));
        });

    if (request.method != HttpMethod::Post)
        return;
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{mUnsentSize});
    // An error status before the body's end stops the sending: BodyRefused.
    set(CURLOPT_KEEP_SENDING_ON_ERROR, 0L);
    set(CURLOPT_UPLOAD_BUFFERSIZE, long{UNSENT_BUFFER_SIZE});
    // Every body comes through this callback, which libcurl cannot rewind, so it never posts one twice by itself.
    set(CURLOPT_READDATA, this);
    set(
        CURLOPT_READFUNCTION,
        +[](char* buffer, size_t, size_t capacity, void* self) { return Self(self).OnBodyWanted(buffer, capacity); });
}

void CurlTransfer::ConfigureHeaders(const HttpRequest& request)
{
    const auto append = [this](const QByteArray& line) {
        mHeaderList.reset(curl_slist_append(mHeaderList.release(), line.constData()));
    };
    for (const HttpHeader& header : request.headers)
        append(HeaderLine(header));
    // A bare name removes a header that libcurl would add on its own.
    for (const QByteArray name : {"Accept", "Expect"}) {
        if (HeaderValue(request.headers, name).isEmpty())
            append(name + ':');
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, mHeaderList.get());
}

QCoro::Task<void> CurlTransfer::Send(QByteArray bytes)
{
    std::unique_lock lock(mLock);
    if (!HasRoom()) {
        lock.unlock();
        co_await Until(&CurlTransfer::HasRoom);
        lock.lock();
    }
    if (mAborted || (mEnded && !mResponse))
        ThrowFailure();
    // A server that has refused the request early reads no more; its response says why.
    if (mEnded || bytes.isEmpty())
        co_return;
    mOutgoingSize += bytes.size();
    mOutgoing.push_back(std::move(bytes));
    ResumeIf(mSendPaused);
}

QCoro::Task<HttpResponse> CurlTransfer::Response()
{
    co_await Until(&CurlTransfer::HasResponse);
    const std::scoped_lock lock(mLock);
    if (mAborted || !mResponse)
        ThrowFailure();
    co_return *mResponse;
}

QCoro::Task<CurlTransfer::Chunks> CurlTransfer::Receive()
{
    co_await Until(&CurlTransfer::HasBodyBytes);
    const std::scoped_lock lock(mLock);
    if (mAborted || (mIncoming.empty() && mFailure))
        ThrowFailure();
    mIncomingSize = 0;
    ResumeIf(mReceivePaused);
    co_return std::exchange(mIncoming, {});
}

void CurlTransfer::Abort()
{
    const std::scoped_lock lock(mLock);
    mAborted = true;
    if (!std::exchange(mEnded, true))
        NetworkThread::Shared().Remove(shared_from_this());
    WakeWaiter();
    NotifyIfBodyRefused();
}

Clock::SteadyTime CurlTransfer::LastSendTime()
{
    const std::scoped_lock lock(mLock);
    return mLastSendTime;
}

bool CurlTransfer::IsBodyRefused()
{
    const std::scoped_lock lock(mLock);
    return BodyRefused();
}

void CurlTransfer::OnBodyRefused(std::function<void()> callback)
{
    const std::scoped_lock lock(mLock);
    mOnBodyRefused = std::move(callback);
    NotifyIfBodyRefused();
}

void CurlTransfer::Finish(CURLcode result)
{
    const std::scoped_lock lock(mLock);
    mEnded = true;
    if (result != CURLE_OK)
        mFailure = mErrorText[0] != '\0' ? mErrorText : curl_easy_strerror(result);
    WakeWaiter();
    NotifyIfBodyRefused();
}

size_t CurlTransfer::OnHeaderLine(QByteArrayView line)
{
    const QByteArray text = line.toByteArray().trimmed();
    if (const qsizetype colon = text.indexOf(':'); colon > 0 && !text.startsWith("HTTP/"))
        mResponseInProgress.headers.append({text.left(colon), text.mid(colon + 1).trimmed()});
    if (mResponseInProgress.headers.size() > MAX_HEADER_COUNT)
        return 0;
    if (!text.isEmpty())
        return line.size();

    HttpResponse response = std::exchange(mResponseInProgress, {});
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    const std::scoped_lock lock(mLock);
    if (const bool interim = status < 200; !interim && !mResponse) {
        mResponse = std::move(response);
        WakeWaiter();
        NotifyIfBodyRefused();
        // Resumed, a paused sending ends at once (OnBodyWanted), so that libcurl can end the exchange.
        if (BodyRefused())
            ResumeIf(mSendPaused);
    }
    return line.size();
}

size_t CurlTransfer::OnBodyBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    QByteArray chunk = bytes.toByteArray();
    const std::scoped_lock lock(mLock);
    if (mIncomingSize >= MAX_INCOMING_SIZE) {
        mReceivePaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    mIncomingSize += chunk.size();
    mIncoming.push_back(std::move(chunk));
    WakeWaiter();
    return bytes.size();
}

size_t CurlTransfer::OnBodyWanted(char* buffer, size_t capacity)
{
    const std::scoped_lock lock(mLock);
    if (mAborted)
        return CURL_READFUNC_ABORT;
    // libcurl stops sending a refused body by itself, but not on a connection that the server has said it will close:
    // there it asks on, and a paused sending would keep it from ever ending the exchange. libcurl 7.88 takes this early
    // end of the body quietly; the tests of refusals tell whether another version does.
    if (BodyRefused())
        return 0;
    if (mOutgoing.empty() && mUnsentSize > 0) {
        mSendPaused = true;
        return CURL_READFUNC_PAUSE;
    }
    const qint64 wanted = std::min({static_cast<qint64>(capacity), mOutgoingSize, mUnsentSize});
    for (qint64 filled = 0; filled < wanted;) {
        QByteArray& chunk = mOutgoing.front();
        const qint64 count = std::min<qint64>(chunk.size(), wanted - filled);
        std::memcpy(buffer + filled, chunk.constData(), count);
        filled += count;
        if (count == chunk.size())
            mOutgoing.pop_front();
        else
            chunk = chunk.sliced(count);
    }
    mOutgoingSize -= wanted;
    mUnsentSize -= wanted;
    mLastSendTime = Clock::Current().SteadyNow();
    WakeWaiter();
    return wanted;
}

QCoro::Task<void> CurlTransfer::Until(Condition condition)
{
    const Promise<> promise;
    const std::scoped_lock lock(mLock);
    mWaiter = Waiter{condition, promise};
    WakeWaiter();
    return promise.Wait();
}

bool CurlTransfer::HasRoom() const
{
    return mEnded || mOutgoingSize < MAX_OUTGOING_SIZE;
}

bool CurlTransfer::HasResponse() const
{
    return mEnded || mResponse;
}

bool CurlTransfer::HasBodyBytes() const
{
    return mEnded || !mIncoming.empty();
}

void CurlTransfer::WakeWaiter()
{
    if (mWaiter && std::invoke(mWaiter->condition, this))
        std::exchange(mWaiter, std::nullopt)->promise.Resolve();
}

bool CurlTransfer::BodyRefused() const
{
    return mEnded || (mResponse && mResponse->status >= 300);
}

void CurlTransfer::NotifyIfBodyRefused()
{
    if (mOnBodyRefused && BodyRefused())
        std::exchange(mOnBodyRefused, nullptr)();
}

void CurlTransfer::ResumeIf(bool& paused)
{
    if (std::exchange(paused, false))
        NetworkThread::Shared().Resume(shared_from_this());
}

void CurlTransfer::ThrowFailure() const
{
    if (mAborted)
        throw OperationCancelled();
    throw NetworkError(mFailure.value_or("The connection ended without a response."));
}

} // namespace Platform
