/*
 * XORs bytes with the first eight bytes of the deployment's key, chosen by position in the file.
 */
#include "common/utility/Scramble.h"

#include "platform/Deployment.h"
#include "platform/Errors.h"

namespace CommonLib::Utility {

QByteArray Scramble(QByteArray bytes, qint64 fileOffset)
{
    constexpr qsizetype KEY_SIZE = 8;
    const QByteArray LOG_FILE_KEY = Platform::Deployment::Current().logFileKey.toUtf8();
    // A shorter key would be read past its end below.
    if (LOG_FILE_KEY.size() < KEY_SIZE)
        throw Platform::InvalidOperation("No deployment is installed.");

    // A piece at offset 10 starts with key byte 2, so pieces can be handled separately.
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ LOG_FILE_KEY[fileOffset++ % KEY_SIZE]);
    return bytes;
}

} // namespace CommonLib::Utility
