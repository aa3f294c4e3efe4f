#pragma once
// The RC4 stream cipher, keyed by the UTF-8 bytes of a text. It is here because the service speaks it, and protects
// nothing by today's standards. A null input or an empty key yields a null array.

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <array>

namespace CommonLib::Utility::RC4Crypt {

using State = std::array<quint8, 256>;

/// The state after key scheduling. The key must not be empty.
State GetKey(QByteArrayView key);

QByteArray Encrypt(const QByteArray& data, const QString& key);
QByteArray Decrypt(const QByteArray& data, const QString& key);

QByteArray Encrypt(const QString& data, const QString& key, QStringConverter::Encoding encoding);
QByteArray Decrypt(const QString& data, const QString& key, QStringConverter::Encoding encoding);

} // namespace CommonLib::Utility::RC4Crypt
