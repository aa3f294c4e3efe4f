#pragma once

#include "common/http/IHttpEngine.h"
#include "platform/Clock.h"
#include "platform/Promise.h"
#include "platform/Timer.h"
#include "platform/http/HttpExchange.h"

#include <QObject>

#include <deque>
#include <vector>

namespace CommonLib::Http {

/// The one IHttpEngine of the process. Its end cancels every request.
class HttpEngine final : public QObject, public IHttpEngine
{
public:
    HttpEngine();
    ~HttpEngine() override;

    bool SetGlobalCookie(const Platform::HttpCookie& cookie) override;
    std::optional<QString> GetGlobalCookieValue() const override;
    void DeleteGlobalCookie() override;
    void SetGlobalUserAgent(const QString& userAgent) override;

    QCoro::Task<Result> GetAsync(const QString& url, const QList<Platform::HttpCookie>& cookies,
                                 const Platform::HttpHeaders& headers, qint64& requestId) override;
    QCoro::Task<Result> PostAsync(const QString& url, const QByteArray& formBody,
                                  const QList<Platform::HttpCookie>& cookies, const Platform::HttpHeaders& headers,
                                  qint64& requestId) override;
    void CancelRequest(qint64 requestId) override;

private:
    struct TaskItem
    {
        qint64 requestId = INVALID_REQUESTID;
        Platform::HttpRequest request;
        Platform::Promise<Result> task;
        /// Set once the request is sent.
        std::shared_ptr<Platform::HttpExchange> exchange;
        Platform::Clock::SteadyTime requestAliveTick;
    };
    using TaskItemPtr = std::shared_ptr<TaskItem>;

    QCoro::Task<Result> SendRequestAsyncInternval(Platform::HttpRequest request,
                                                  const QList<Platform::HttpCookie>& cookies, qint64& requestId);
    qint64 AllocRequestId() { return mRequestIdGeneator++; }
    void DispatchTask();
    QCoro::Task<void> RunTask(TaskItemPtr item);
    static QCoro::Task<Result> AwaitHeaders(TaskItemPtr item);

    static void UpdateRequestAliveTick(TaskItem& item);
    static bool IsRequestTimeout(const TaskItem& item);
    void OnCheckRequestTimeoutTimerCallback() { CheckRequestTimeout(); }
    void CheckRequestTimeout();

    static constexpr std::chrono::seconds mRequestIdleTimeoutSeconds{60};
    static constexpr size_t mTaskRunningMaxCount = 20;

    qint64 mRequestIdGeneator = 1;
    std::optional<Platform::HttpCookie> mGlobalHttpCookie;
    QByteArray mUserAgent;
    std::vector<TaskItemPtr> mTaskRunningList;
    std::deque<TaskItemPtr> mTaskWaittingQueue;
    Platform::Timer mCheckTimeoutTimer;
};

} // namespace CommonLib::Http
