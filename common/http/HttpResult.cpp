#include "common/http/HttpResult.h"

#include "platform/Errors.h"
#include "platform/IdleWatchdog.h"

namespace CommonLib::Http {

using namespace Platform;

HttpResult::HttpResult(std::shared_ptr<HttpExchange> exchange, HttpResponse response, std::chrono::seconds idleLimit)
    : mExchange(std::move(exchange)), mResponse(std::move(response)), mIdleLimit(idleLimit)
{}

QCoro::Task<QByteArray> HttpResult::Content()
{
    IdleWatchdog watchdog;
    watchdog.Start(mIdleLimit, [exchange = mExchange] { exchange->Abort(); });
    watchdog.MarkAlive();
    try {
        co_return co_await mExchange->ReadAll([&watchdog] { watchdog.MarkAlive(); });
    } catch (const OperationCancelled&) {
        ThrowTimeout();
    }
}

void HttpResult::ThrowTimeout()
{
    throw NetworkTimeout("SendRequestAsync Request Timeout Exception");
}

} // namespace CommonLib::Http
