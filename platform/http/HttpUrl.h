#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

/// An absolute http or https address, taken apart by the same parser that will connect to it.
struct HttpUrl
{
    QString text;
    QString scheme;
    QString host;
    QString portNumber;
    QString path;

    /// Nothing for a relative or malformed address, or another scheme.
    static std::optional<HttpUrl> Parse(const QString& text);
    /// Where a Location header leads from here.
    std::optional<HttpUrl> Resolve(const QByteArray& location) const;

    bool HasSameOrigin(const HttpUrl& other) const;
};

} // namespace Platform
