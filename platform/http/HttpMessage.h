#pragma once
// What goes to an HTTP server and what comes back ahead of the body.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Platform {

struct HttpHeader
{
    QByteArray name;
    QByteArray value;

    bool IsNamed(QByteArrayView other) const { return name.compare(other, Qt::CaseInsensitive) == 0; }
};

using HttpHeaders = QList<HttpHeader>;

/// The value of the first header of that name, or an empty array.
inline QByteArray HeaderValue(const HttpHeaders& headers, QByteArrayView name)
{
    for (const HttpHeader& header : headers) {
        if (header.IsNamed(name))
            return header.value;
    }
    return {};
}

enum class HttpMethod { Get, Post };

struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    /// Sent byte for byte as given.
    QString url;
    /// Content-Length follows from the body, and the CookieStore adds its cookies.
    HttpHeaders headers;
    QByteArray body;
    /// When set, the body is this many bytes that the caller hands to HttpExchange::Write.
    std::optional<qint64> streamedBodySize;
};

struct HttpResponse
{
    int status = 0;
    HttpHeaders headers;
};

} // namespace Platform
