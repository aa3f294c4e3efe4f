#pragma once
// The program's own folder, $XDG_DATA_HOME/KelpaNuve, which only its user may enter.

#include <QString>

namespace Platform::PrivateStorage {

/// Creates the folder when it is missing and makes it the process's storage. It is done once, before any other thread
/// asks for a path. Throws FileError.
void Open();

const QString& Root();
QString PathOf(const QString& relativePath);

} // namespace Platform::PrivateStorage
