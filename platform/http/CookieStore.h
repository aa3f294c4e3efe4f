#pragma once

#include "platform/http/HttpMessage.h"
#include "platform/http/HttpUrl.h"

#include <QNetworkCookieJar>

namespace Platform {

struct HttpCookie
{
    QString name;
    QString value;
    /// A domain, which covers its sub-domains, or an IP address.
    QString domain;
    QString path;
};

/// The cookies that every HTTP request of the process shares. They live in memory only. Interface thread only.
class CookieStore
{
public:
    static CookieStore& Shared();

    /// Returns whether it replaced a cookie of the same name, domain and path.
    bool Set(const HttpCookie& cookie);
    void Delete(const HttpCookie& cookie);

    /// The "name=value" pairs for a request: those of the address's host and those of the Host header it will carry.
    QByteArrayList PairsFor(const HttpUrl& url, const QByteArray& hostHeader) const;
    /// Takes the cookies that a response sets.
    void Receive(const HttpUrl& url, const HttpResponse& response);

private:
    QNetworkCookieJar mJar;
};

} // namespace Platform
