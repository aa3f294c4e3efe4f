/*
 * Enciphers bytes or encoded text with RC4. GetKey mixes the key into a fresh state, and Encrypt
 * XORs the data with the stream drawn from it, so every call starts the stream anew and data
 * enciphered in one call must be deciphered from its start.
 */
#include "common/utility/RC4Crypt.h"

#include <numeric>

namespace CommonLib::Utility::RC4Crypt {

State GetKey(QByteArrayView key)
{
    State state;
    std::iota(state.begin(), state.end(), 0);
    quint8 j = 0;
    for (qsizetype i = 0; i < std::ssize(state); ++i) {
        // The key repeats to fill the state; an empty one would divide by zero. `j` wraps at 256
        // by its type.
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}

QByteArray Encrypt(const QByteArray& data, const QString& key)
{
    if (data.isNull() || key.isEmpty())
        return {};

    State state = GetKey(key.toUtf8());
    QByteArray result = data;
    quint8 i = 0;
    quint8 j = 0;
    for (char& byte : result) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[static_cast<quint8>(state[i] + state[j])]);
    }
    return result;
}

QByteArray Decrypt(const QByteArray& data, const QString& key)
{
    // XORing with the same stream again restores the data.
    return Encrypt(data, key);
}

QByteArray Encrypt(const QString& data, const QString& key, QStringConverter::Encoding encoding)
{
    if (data.isNull())
        return {};
    QStringEncoder encoder(encoding);
    return Encrypt(QByteArray(encoder(data)), key);
}

QByteArray Decrypt(const QString& data, const QString& key, QStringConverter::Encoding encoding)
{
    // The text must encode to the exact cipher bytes. Latin-1 can do that, while UTF-8 makes
    // several bytes of a character above 0x7F.
    return Encrypt(data, key, encoding);
}

} // namespace CommonLib::Utility::RC4Crypt
