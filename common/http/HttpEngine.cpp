/*
 * Queues HTTP requests and keeps a limited number of them running. GetAsync and PostAsync put an
 * item in the waiting queue, DispatchTask sends items while there is room, and RunTask settles the
 * item's promise once the response headers are in, then makes room for the next. Cancelling and
 * timing out both abort the exchange, and AwaitHeaders tells them apart by the time since the item
 * was last marked alive.
 */
#include "common/http/HttpEngine.h"

#include "common/http/AddressForLog.h"
#include "common/http/HttpResult.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"

#include <QStringList>

#include <algorithm>

namespace CommonLib::Http {
namespace {

using namespace Platform;
using namespace std::chrono_literals;

constexpr const char* TAG = "HttpEngine";

// Two cookies a=1 and b=2 become "a=1; b=2".
QByteArray CookieHeader(const QList<HttpCookie>& cookies)
{
    QStringList pairs;
    for (const HttpCookie& cookie : cookies)
        pairs.append(cookie.name + '=' + cookie.value);
    return pairs.join("; ").toUtf8();
}

} // namespace

std::shared_ptr<IHttpEngine> HttpEngineFactory::CreateHttpEngine()
{
    return std::make_shared<HttpEngine>();
}

HttpEngine::HttpEngine()
{
    mCheckTimeoutTimer.Start(0ms, 3000ms, [this] { OnCheckRequestTimeoutTimerCallback(); });
}

HttpEngine::~HttpEngine()
{
    // Only running items need an abort. The waiting ones go with the queue, which ends them as
    // cancelled.
    for (const TaskItemPtr& item : mTaskRunningList)
        item->exchange->Abort();
    DeleteGlobalCookie();
}

bool HttpEngine::SetGlobalCookie(const HttpCookie& cookie)
{
    mGlobalHttpCookie = cookie;
    return CookieStore::Shared().Set(cookie);
}

std::optional<QString> HttpEngine::GetGlobalCookieValue() const
{
    return mGlobalHttpCookie ? std::optional(mGlobalHttpCookie->value) : std::nullopt;
}

void HttpEngine::DeleteGlobalCookie()
{
    // The member is emptied as it is read, so a second call, such as the destructor's after an
    // explicit one, does nothing.
    if (const std::optional<HttpCookie> cookie = std::exchange(mGlobalHttpCookie, std::nullopt))
        CookieStore::Shared().Delete(*cookie);
}

void HttpEngine::SetGlobalUserAgent(const QString& userAgent)
{
    // An empty value is how SendRequestAsyncInternval recognises that no agent was set.
    if (userAgent.isEmpty())
        throw std::invalid_argument("The user agent is empty.");
    mUserAgent = userAgent.toUtf8();
}

QCoro::Task<HttpEngine::Result> HttpEngine::GetAsync(const QString& url, const QList<HttpCookie>& cookies,
                                                     const HttpHeaders& headers, qint64& requestId)
{
    return SendRequestAsyncInternval({.url = url, .headers = headers}, cookies, requestId);
}

QCoro::Task<HttpEngine::Result> HttpEngine::PostAsync(const QString& url, const QByteArray& formBody,
                                                      const QList<HttpCookie>& cookies, const HttpHeaders& headers,
                                                      qint64& requestId)
{
    const HttpHeaders formHeaders{{"Accept", "*/*"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    return SendRequestAsyncInternval(
        {.method = HttpMethod::Post, .url = url, .headers = formHeaders + headers, .body = formBody}, cookies,
        requestId);
}

void HttpEngine::CancelRequest(qint64 requestId)
{
    const auto hasId = [requestId](const TaskItemPtr& item) { return item->requestId == requestId; };
    // Dropping a waiting item drops its promise, which ends it as cancelled.
    if (std::erase_if(mTaskWaittingQueue, hasId) > 0)
        return;
    // A running item stays in the list here. RunTask removes it when its wait ends.
    const auto running = std::ranges::find_if(mTaskRunningList, hasId);
    if (running == mTaskRunningList.end())
        throw InvalidOperation();
    (*running)->exchange->Abort();
}

// This is no coroutine but runs to its end within the call. The caller thus has the request id
// before it awaits the task, and an address that does not parse throws at once.
QCoro::Task<HttpEngine::Result>
HttpEngine::SendRequestAsyncInternval(HttpRequest request, const QList<HttpCookie>& cookies, qint64& requestId)
{
    if (!HttpUrl::Parse(request.url))
        throw std::invalid_argument("The address is not an absolute http or https address.");
    if (!cookies.isEmpty())
        request.headers.append({"Cookie", CookieHeader(cookies)});
    if (!mUserAgent.isEmpty())
        request.headers.append({"User-Agent", mUserAgent});

    requestId = AllocRequestId();
    const auto item = std::make_shared<TaskItem>(TaskItem{.requestId = requestId, .request = std::move(request)});
    mTaskWaittingQueue.push_back(item);
    // With a place free, the request is sent before this call returns. The local pointer keeps the
    // item valid even if sending failed and it is in neither list.
    DispatchTask();
    return item->task.Wait();
}

void HttpEngine::DispatchTask()
{
    // With a limit of 2, one request running and three waiting, one is sent and two stay. A
    // request that cannot be sent is rejected and takes no place, so the loop goes on to the next.
    while (mTaskRunningList.size() < mTaskRunningMaxCount && !mTaskWaittingQueue.empty()) {
        const TaskItemPtr item = std::move(mTaskWaittingQueue.front());
        mTaskWaittingQueue.pop_front();
        try {
            item->exchange = HttpExchange::Send(item->request);
        } catch (const std::exception& failure) {
            Logger::E(TAG, failure);
            item->task.Reject(std::current_exception());
            continue;
        }
        // Marked before the item joins the running list, where CheckRequestTimeout would otherwise
        // judge it by an unset time.
        UpdateRequestAliveTick(*item);
        mTaskRunningList.push_back(item);
        Spawn(RunTask(item));
    }
}

QCoro::Task<void> HttpEngine::RunTask(TaskItemPtr item)
{
    try {
        item->task.Resolve(co_await WhileAlive(this, AwaitHeaders(item)));
    } catch (const std::exception&) {
        item->task.Reject(std::current_exception());
    }
    // The place is freed when the headers are in or the request has failed, not when the body has
    // been read.
    std::erase(mTaskRunningList, item);
    DispatchTask();
}

QCoro::Task<HttpEngine::Result> HttpEngine::AwaitHeaders(TaskItemPtr item)
{
    const QString uri = AddressForLog(item->request.url);
    try {
        HttpResponse response = co_await item->exchange->Response();
        co_return std::make_shared<HttpResult>(item->exchange, std::move(response), mRequestIdleTimeoutSeconds);
    } catch (const std::exception& failure) {
        Logger::E(TAG, Format("uri={0}, exception", uri));
        Logger::E(TAG, failure);
        // Other failures leave as a NetworkError with the original nested inside. A cancellation
        // falls through to be sorted out below.
        if (!dynamic_cast<const OperationCancelled*>(&failure))
            std::throw_with_nested(NetworkError("SendRequestAsync Exception"));
    }

    // With a limit of 30 seconds, an abort 31 seconds after the last mark is reported as a
    // timeout, and one after 5 seconds as a cancellation.
    if (IsRequestTimeout(*item)) {
        Logger::E(TAG, Format("uri={0}, timeout", uri));
        HttpResult::ThrowTimeout();
    }
    Logger::E(TAG, Format("uri={0}, cancelled", uri));
    throw OperationCancelled();
}

void HttpEngine::UpdateRequestAliveTick(TaskItem& item)
{
    item.requestAliveTick = Clock::Current().SteadyNow();
}

bool HttpEngine::IsRequestTimeout(const TaskItem& item)
{
    return Clock::Current().SecondsSince(item.requestAliveTick) > mRequestIdleTimeoutSeconds;
}

void HttpEngine::CheckRequestTimeout()
{
    // Waiting items are not looked at, since their time starts only when they are sent.
    for (const TaskItemPtr& item : mTaskRunningList) {
        if (IsRequestTimeout(*item))
            CancelRequest(item->requestId);
    }
}

} // namespace CommonLib::Http
