#pragma once
// Templates with numbered places, as used by addresses, log lines and interface texts.

#include <QByteArray>
#include <QString>

#include <concepts>
#include <initializer_list>

namespace Platform {
namespace Detail {

inline QString ToText(const QString& value)
{
    return value;
}

template <std::integral Number>
QString ToText(Number value)
{
    if constexpr (std::same_as<Number, bool>)
        return value ? "True" : "False";
    else
        return QString::number(value);
}

QString Fill(const QString& pattern, std::initializer_list<QString> values);

} // namespace Detail

/// Replaces "{0}" to "{9}" by the values. Unlike chained QString::arg calls, it never looks for places inside a value.
template <typename... Values>
QString Format(const QString& pattern, const Values&... values)
{
    return Detail::Fill(pattern, {Detail::ToText(values)...});
}

} // namespace Platform
