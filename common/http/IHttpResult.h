#pragma once

#include "platform/http/HttpMessage.h"

#include <QCoro/QCoroTask>

namespace CommonLib::Http {

/// A reply whose body is still unread.
class IHttpResult
{
public:
    virtual ~IHttpResult() = default;

    /// Reads the body, once. Fails with Platform::NetworkError, also when the server stalls.
    virtual QCoro::Task<QByteArray> Content() = 0;
    virtual const Platform::HttpHeaders& Headers() const = 0;
    virtual int StatusCode() const = 0;
};

} // namespace CommonLib::Http
