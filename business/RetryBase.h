#pragma once

#include "business/NuveErrorCodeConstant.h"
#include "business/ResultBase.h"
#include "business/Utility.h"
#include "business/login/ILogin.h"
#include "common/http/IHttpEngine.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace BusinessLogic {

/// A control request to the service: posts a form, reads the JSON reply into a record, retries at most twice, and
/// announces a final failure. Every failure becomes the record's error number.
///
/// A request belongs to the session in which it was made. From the moment that session's sign-out begins, it makes no
/// further attempt and ends with LOCAL_USER_CANCEL.
///
/// A request must outlive its operation. One made with std::make_shared sees to that itself, so its owner may cancel
/// and drop it at any time. Any other must be a local of the coroutine that awaits it, never a member.
class RetryBase : public std::enable_shared_from_this<RetryBase>
{
public:
    static constexpr int RETRY_MAX_COUNT = 2;
    static constexpr std::chrono::milliseconds RETRY_INTERVAL_UNIT{3000};

    virtual ~RetryBase() = default;
    Q_DISABLE_COPY_MOVE(RetryBase)

    /// Ends the attempt in flight with LOCAL_USER_CANCEL. During a retry pause it makes the next attempt the last, and
    /// that one may still succeed.
    void CancelRequest();

    /// key=value, with the value URL-encoded.
    static QByteArray ConvertFormUtf8Param(const QString& key, const QString& value);
    /// Several such pairs, joined by "&".
    static QByteArray ConvertFormUtf8Params(std::initializer_list<std::pair<QString, QString>> pairs);
    /// "value", for JSON inside a form: JSON-escaped, then URL-encoded, between plain quotes.
    static QByteArray ConvertJsonUtf8WithQuote(const QString& value);
    /// "key":"value", the value as above.
    static QByteArray ConvertJsonPairUtf8WithQuote(const QString& key, const QString& value);

protected:
    RetryBase();
    /// For the sign-out post, the one request that still speaks for a session whose sign-out has begun.
    struct OutsideSessions
    {};
    explicit RetryBase(OutsideSessions);

    /// The address and the body are asked for anew on every attempt.
    virtual QString GetRequestUrl() const = 0;
    virtual QString GetLoggerTag() const = 0;
    virtual QByteArray GetHttpPostContent() const = 0;
    virtual bool IsServerNeedRetry(int errorCode) const;
    /// Publishes ApplicationNetworkRequestErrorMessage.
    virtual void AnnounceFailure(int errorCode) const;

    /// An HTTP error status counts as NETWORK_FAIL unless the reply names its own error: in "errno", or in the
    /// `errorCode` member of a storage-service record, whose `errNo` then stays 0.
    template <std::derived_from<ResultBase> T>
    QCoro::Task<T> DoPostRequest()
    {
        T result;
        const int errNo = co_await PostWithRetries({
            .reset = [&result] { result = T(); },
            .read = [&result](const QByteArray& body) { return Read(body, result); },
        });
        result.errNo = errNo;
        co_return result;
    }

    /// For a subclass's coroutine that still needs the request after DoPostRequest: hold the result in a local.
    std::shared_ptr<const RetryBase> KeepAlive() const { return weak_from_this().lock(); }
    /// Whether the last reply was the JSON `null`, which counts as SERVER_DATA_MALFORMAT.
    bool WasReplyNull() const { return mWasReplyNull; }

private:
    static constexpr qint64 NO_REQUEST = CommonLib::Http::IHttpEngine::INVALID_REQUESTID;

    struct Verdict
    {
        int errNo = 0;
        int storageErrorCode = 0;
    };

    /// The attempt loop's view of the caller's record.
    struct Record
    {
        std::function<void()> reset;
        std::function<Verdict(const QByteArray& body)> read;
    };

    template <typename T>
    static Verdict Read(const QByteArray& body, T& result)
    {
        result = Common::Utility::JsonParse<T>(body);
        if constexpr (requires { result.errorCode; })
            return {.errNo = result.errNo, .storageErrorCode = result.errorCode};
        else
            return {.errNo = result.errNo};
    }

    QCoro::Task<int> PostWithRetries(Record record);
    QCoro::Task<int> Attempt(Record record);
    QCoro::Task<int> Exchange(QByteArray body, Record record);
    bool HasOutlivedItsSession() const;
    bool CanRetry(int errorCode) const;
    QCoro::Task<void> WaitToRetryAgain();

    int mRetryTime = 0;
    bool mStopped = false;
    bool mWasReplyNull = false;
    qint64 mRequestId = NO_REQUEST;
    /// Not owned, so that the engine can end with the program and take its requests with it.
    std::weak_ptr<CommonLib::Http::IHttpEngine> mHttpEngine;
    /// None for a request made outside a session, such as the first sign-in.
    std::optional<Login::SessionId> mSession;
};

} // namespace BusinessLogic
