#include "business/RetryBase.h"

#include "business/ApplicationNetworkRequestErrorMessage.h"
#include "business/Utility.h"
#include "business/login/ILogin.h"
#include "common/log/Logger.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/WorkerPool.h"

#include <QByteArrayList>

#include <optional>

namespace BusinessLogic {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;

namespace {

constexpr int FIRST_HTTP_ERROR_STATUS = 400;
/// Reading more, such as a page of a thousand entries (some 180 KiB, read in several milliseconds), would cost the
/// interface a frame; reading less costs less than handing it to a worker.
constexpr qsizetype LARGE_REPLY_SIZE = 32 << 10;

std::optional<Login::SessionId> CurrentSession()
{
    const auto login = Platform::ServiceLocator::Find<Login::ILogin>();
    return login ? login->CurrentSession() : std::nullopt;
}

} // namespace

RetryBase::RetryBase() : RetryBase(OutsideSessions())
{
    mSession = CurrentSession();
}

RetryBase::RetryBase(OutsideSessions) : mHttpEngine(Platform::ServiceLocator::Find<Http::IHttpEngine>()) {}

void RetryBase::CancelRequest()
{
    mStopped = true;
    const auto engine = mHttpEngine.lock();
    if (!engine || mRequestId == NO_REQUEST)
        return;
    try {
        engine->CancelRequest(mRequestId);
    } catch (const std::exception& failure) {
        Logger::D(GetLoggerTag(), failure);
    }
}

QByteArray RetryBase::ConvertFormUtf8Param(const QString& key, const QString& value)
{
    return key.toUtf8() + '=' + Common::Utility::UrlEncode(value);
}

QByteArray RetryBase::ConvertFormUtf8Params(std::initializer_list<std::pair<QString, QString>> pairs)
{
    QByteArrayList fields;
    for (const auto& [key, value] : pairs)
        fields.append(ConvertFormUtf8Param(key, value));
    return fields.join('&');
}

QByteArray RetryBase::ConvertJsonUtf8WithQuote(const QString& value)
{
    return '"' + Common::Utility::UrlEncode(Platform::Json::Escape(value)) + '"';
}

QByteArray RetryBase::ConvertJsonPairUtf8WithQuote(const QString& key, const QString& value)
{
    return '"' + key.toUtf8() + "\":" + ConvertJsonUtf8WithQuote(value);
}

bool RetryBase::IsServerNeedRetry(int errorCode) const
{
    return NuveErrorCodeConstant::IsServerNeedRetry(errorCode);
}

void RetryBase::AnnounceFailure(int errorCode) const
{
    Platform::Publish(ApplicationNetworkRequestErrorMessage{.ErrorCode = errorCode});
}

QCoro::Task<int> RetryBase::PostWithRetries(Record record)
{
    const auto self = KeepAlive();
    int errNo = LOCAL_USER_CANCEL;
    if (!HasOutlivedItsSession())
        errNo = co_await Attempt(record);
    try {
        while (CanRetry(errNo)) {
            co_await WaitToRetryAgain();
            if (HasOutlivedItsSession())
                throw Platform::OperationCancelled();
            errNo = co_await Attempt(record);
        }
    } catch (const Platform::OperationCancelled&) {
        // Also from the pause, when the program is ending.
        record.reset();
        errNo = LOCAL_USER_CANCEL;
    }
    if (errNo != SUCCESS)
        AnnounceFailure(errNo);
    co_return errNo;
}

QCoro::Task<int> RetryBase::Attempt(Record record)
{
    record.reset();
    mWasReplyNull = false;
    const QByteArray body = GetHttpPostContent();
    try {
        co_return co_await Exchange(body, record);
    } catch (const Platform::NetworkError& failure) {
        Logger::D(GetLoggerTag(), failure);
        co_return NETWORK_FAIL;
    } catch (const Platform::Json::Error& failure) {
        Logger::E(GetLoggerTag(), failure);
        co_return SERVER_DATA_MALFORMAT;
    } catch (const Platform::OperationCancelled& failure) {
        Logger::D(GetLoggerTag(), failure);
        co_return LOCAL_USER_CANCEL;
    } catch (const std::exception& failure) {
        Logger::E(GetLoggerTag(), failure);
        co_return NETWORK_FAIL;
    }
}

QCoro::Task<int> RetryBase::Exchange(QByteArray body, Record record)
{
    if (mHttpEngine.expired())
        throw Platform::OperationCancelled();
    // A statement of its own, so that the engine is not held across the wait.
    auto posted = mHttpEngine.lock()->PostAsync(GetRequestUrl(), body, {}, {}, mRequestId);
    const Http::IHttpEngine::Result reply = co_await posted;
    mRequestId = NO_REQUEST;

    const QByteArray content = co_await reply->Content();
    mWasReplyNull = content.trimmed() == "null";
    const auto read = [&] { return record.read(content); };
    const Verdict verdict = content.size() > LARGE_REPLY_SIZE ? co_await Platform::InBackground(read) : read();
    const bool namesError = verdict.errNo != SUCCESS || verdict.storageErrorCode != SUCCESS;
    co_return reply->StatusCode() >= FIRST_HTTP_ERROR_STATUS && !namesError ? NETWORK_FAIL : verdict.errNo;
}

// Once its user has begun to sign out, a request would speak for nobody, and then with the next user's cookie for
// that user.
bool RetryBase::HasOutlivedItsSession() const
{
    return mSession && (mSession->ending || CurrentSession() != mSession);
}

bool RetryBase::CanRetry(int errorCode) const
{
    return !mStopped && mRetryTime < RETRY_MAX_COUNT && IsServerNeedRetry(errorCode);
}

QCoro::Task<void> RetryBase::WaitToRetryAgain()
{
    return Platform::Clock::Current().Delay(++mRetryTime * RETRY_INTERVAL_UNIT);
}

} // namespace BusinessLogic
