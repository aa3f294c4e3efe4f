/*
 * Splits addresses into parts with libcurl's URL parser, with scheme and host in lower case for
 * comparison. Resolve ends in Parse, so a redirect target passes the same scheme check as a first
 * address.
 */
#include "platform/http/HttpUrl.h"

#include "platform/CHandle.h"

#include <curl/curl.h>

namespace Platform {
namespace {

using UrlHandle = CHandle<CURLU, curl_url_cleanup>;

bool Set(const UrlHandle& url, const QByteArray& text, unsigned int flags)
{
    // libcurl reads up to the first null byte, so text containing one would be cut short
    // unnoticed.
    return !text.contains('\0') && curl_url_set(url.get(), CURLUPART_URL, text.constData(), flags) == CURLUE_OK;
}

QString Get(const UrlHandle& url, CURLUPart part, unsigned int flags = 0)
{
    char* text = nullptr;
    curl_url_get(url.get(), part, &text, flags);
    return QString::fromUtf8(CHandle<char, curl_free>(text).get());
}

} // namespace

std::optional<HttpUrl> HttpUrl::Parse(const QString& text)
{
    const UrlHandle url(curl_url());
    if (!Set(url, text.toUtf8(), CURLU_PATH_AS_IS))
        return std::nullopt;
    const QString scheme = Get(url, CURLUPART_SCHEME).toLower();
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    // The default port is filled in, so an https address without a port and one with ":443" have
    // the same origin.
    return HttpUrl{.text = text,
                   .scheme = scheme,
                   .host = Get(url, CURLUPART_HOST).toLower(),
                   .portNumber = Get(url, CURLUPART_PORT, CURLU_DEFAULT_PORT),
                   .path = Get(url, CURLUPART_PATH)};
}

std::optional<HttpUrl> HttpUrl::Resolve(const QByteArray& location) const
{
    const UrlHandle url(curl_url());
    // The second Set resolves against the first: from the path "/a/b", the location "c d" leads to
    // "/a/c%20d".
    if (!Set(url, text.toUtf8(), CURLU_PATH_AS_IS) || !Set(url, QByteArray(location).replace(' ', "%20"), 0))
        return std::nullopt;
    return Parse(Get(url, CURLUPART_URL));
}

bool HttpUrl::HasSameOrigin(const HttpUrl& other) const
{
    return scheme == other.scheme && host == other.host && portNumber == other.portNumber;
}

} // namespace Platform
