#pragma once

#include "common/http/IHttpResult.h"
#include "platform/http/HttpExchange.h"

#include <chrono>

namespace CommonLib::Http {

/// The engine's reply. It keeps the connection until the body is read or the result is dropped.
class HttpResult final : public IHttpResult
{
public:
    HttpResult(std::shared_ptr<Platform::HttpExchange> exchange, Platform::HttpResponse response,
               std::chrono::seconds idleLimit);

    QCoro::Task<QByteArray> Content() override;
    const Platform::HttpHeaders& Headers() const override { return mResponse.headers; }
    int StatusCode() const override { return mResponse.status; }

    [[noreturn]] static void ThrowTimeout();

private:
    std::shared_ptr<Platform::HttpExchange> mExchange;
    Platform::HttpResponse mResponse;
    std::chrono::seconds mIdleLimit;
};

} // namespace CommonLib::Http
