#pragma once

#include "common/http/IHttpResult.h"
#include "platform/http/CookieStore.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace CommonLib::Http {

/// The HTTP client of every control request. It numbers the requests, runs at most 20 at once and lets the others wait
/// in order. A request yields its result as soon as the headers are in, whatever the status; it fails with
/// Platform::NetworkError, its kind Platform::NetworkTimeout, or Platform::OperationCancelled.
class IHttpEngine
{
public:
    using Result = std::shared_ptr<IHttpResult>;

    static constexpr qint64 INVALID_REQUESTID = -1;

    virtual ~IHttpEngine() = default;

    /// The cookie goes with every request to its domain, also those that bypass the engine. Returns whether it replaced
    /// a stored one.
    virtual bool SetGlobalCookie(const Platform::HttpCookie& cookie) = 0;
    virtual std::optional<QString> GetGlobalCookieValue() const = 0;
    virtual void DeleteGlobalCookie() = 0;
    virtual void SetGlobalUserAgent(const QString& userAgent) = 0;

    /// Both set `requestId` before they return, and throw std::invalid_argument for anything but an http(s) address.
    virtual QCoro::Task<Result> GetAsync(const QString& url, const QList<Platform::HttpCookie>& cookies,
                                         const Platform::HttpHeaders& headers, qint64& requestId) = 0;
    virtual QCoro::Task<Result> PostAsync(const QString& url, const QByteArray& formBody,
                                          const QList<Platform::HttpCookie>& cookies,
                                          const Platform::HttpHeaders& headers, qint64& requestId) = 0;

    /// Platform::InvalidOperation when no such request waits or runs.
    virtual void CancelRequest(qint64 requestId) = 0;
};

namespace HttpEngineFactory {
std::shared_ptr<IHttpEngine> CreateHttpEngine();
}

} // namespace CommonLib::Http
