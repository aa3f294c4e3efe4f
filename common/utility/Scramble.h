#pragma once

#include <QByteArray>

namespace CommonLib::Utility {

/// Keeps log and statistics files from being plain text; applied twice it restores the bytes. `fileOffset` is where
/// the bytes stand in their file. The key is the deployment's logFileKey.
QByteArray Scramble(QByteArray bytes, qint64 fileOffset = 0);

} // namespace CommonLib::Utility
