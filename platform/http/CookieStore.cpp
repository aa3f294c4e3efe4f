/*
 * Keeps cookies in a Qt cookie jar and translates between its types and the HTTP ones. Set and
 * Receive fill the jar, and PairsFor reads it for each request; both sides build their URLs the
 * same way, so what a response stores is matched again later.
 */
#include "platform/http/CookieStore.h"

#include <QHostAddress>
#include <QNetworkCookie>
#include <QUrl>

namespace Platform {
namespace {

QNetworkCookie ToJarCookie(const HttpCookie& cookie)
{
    // The jar matches sub-domains only for a domain with a leading dot. An address or a bare name has none.
    const QString domain = cookie.domain.toLower().mid(cookie.domain.startsWith('.') ? 1 : 0);
    const bool hasSubDomains = domain.contains('.') && QHostAddress(domain).isNull();

    QNetworkCookie result(cookie.name.toUtf8(), cookie.value.toUtf8());
    // ".Example.org" is stored as ".example.org", while "localhost" stays without a dot and
    // matches that host alone.
    result.setDomain(hasSubDomains ? '.' + domain : domain);
    result.setPath(cookie.path);
    return result;
}

QUrl ToJarUrl(const HttpUrl& url, const QString& authority)
{
    QUrl result;
    result.setScheme(url.scheme);
    // Parsing as an authority splits off a port, so a Host value with ":8080" still matches by its
    // host.
    result.setAuthority(authority);
    result.setPath(url.path);
    return result;
}

} // namespace

CookieStore& CookieStore::Shared()
{
    static CookieStore store;
    return store;
}

bool CookieStore::Set(const HttpCookie& cookie)
{
    const QNetworkCookie stored = ToJarCookie(cookie);
    // Inserting alone would overwrite silently; the deletion tells whether there was one.
    const bool replaced = mJar.deleteCookie(stored);
    mJar.insertCookie(stored);
    return replaced;
}

void CookieStore::Delete(const HttpCookie& cookie)
{
    mJar.deleteCookie(ToJarCookie(cookie));
}

QByteArrayList CookieStore::PairsFor(const HttpUrl& url, const QByteArray& hostHeader) const
{
    QList<QNetworkCookie> cookies = mJar.cookiesForUrl(ToJarUrl(url, url.host));
    if (!hostHeader.isEmpty())
        cookies += mJar.cookiesForUrl(ToJarUrl(url, QString::fromUtf8(hostHeader)));

    QByteArrayList pairs;
    for (const QNetworkCookie& cookie : cookies) {
        // Both lookups may find the same cookie. Equal names with different values are both kept.
        if (const QByteArray pair = cookie.name() + '=' + cookie.value(); !pairs.contains(pair))
            pairs.append(pair);
    }
    return pairs;
}

void CookieStore::Receive(const HttpUrl& url, const HttpResponse& response)
{
    for (const HttpHeader& header : response.headers) {
        if (header.IsNamed("Set-Cookie"))
            mJar.setCookiesFromUrl(QNetworkCookie::parseCookies(header.value), ToJarUrl(url, url.host));
    }
}

} // namespace Platform
