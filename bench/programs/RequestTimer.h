#pragma once

#include "bench/programs/Workloads.h"
#include "common/http/IHttpEngine.h"

#include <QUrl>

#include <map>
#include <memory>

namespace Bench {

/// Stands in front of the HTTP engine and notes when control requests are posted, which marks an upload's steps.
class RequestTimer final : public CommonLib::Http::IHttpEngine
{
public:
    explicit RequestTimer(std::shared_ptr<IHttpEngine> engine) : mEngine(std::move(engine)) {}

    /// The first post to a path such as "/api/precreate"; std::out_of_range when there was none.
    Clock::time_point PostedAt(const QString& path) const { return mPosts.at(path); }

    QCoro::Task<Result> PostAsync(const QString& url, const QByteArray& formBody,
                                  const QList<Platform::HttpCookie>& cookies, const Platform::HttpHeaders& headers,
                                  qint64& requestId) override
    {
        mPosts.try_emplace(QUrl(url).path().section('&', 0, 0), Clock::now());
        return mEngine->PostAsync(url, formBody, cookies, headers, requestId);
    }

    QCoro::Task<Result> GetAsync(const QString& url, const QList<Platform::HttpCookie>& cookies,
                                 const Platform::HttpHeaders& headers, qint64& requestId) override
    {
        return mEngine->GetAsync(url, cookies, headers, requestId);
    }

    bool SetGlobalCookie(const Platform::HttpCookie& cookie) override { return mEngine->SetGlobalCookie(cookie); }
    std::optional<QString> GetGlobalCookieValue() const override { return mEngine->GetGlobalCookieValue(); }
    void DeleteGlobalCookie() override { mEngine->DeleteGlobalCookie(); }
    void SetGlobalUserAgent(const QString& userAgent) override { mEngine->SetGlobalUserAgent(userAgent); }
    void CancelRequest(qint64 requestId) override { mEngine->CancelRequest(requestId); }

private:
    std::shared_ptr<IHttpEngine> mEngine;
    std::map<QString, Clock::time_point> mPosts;
};

} // namespace Bench
