#pragma once
// Files and folders by path. Every call blocks and throws FileError, so the interface thread makes them through
// InBackground.

#include "platform/File.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace Platform::FileSystem {

/// What the path leads to, or nothing when it leads nowhere.
std::optional<FileInfo> Stat(const QString& path);
/// Whether the name is taken by anything at all, a dangling link included.
bool Exists(const QString& path);

/// Creates the folder and its missing parents; an existing folder is left alone.
void CreateDirectories(const QString& path, int permissions = 0777);
/// Deletes the file and tells whether there was one.
bool Remove(const QString& path);
/// Never replaces a file: a taken name fails with EEXIST.
void Rename(const QString& from, const QString& to);

QByteArray ReadAll(const QString& path);
/// Replaces the file's content in one step, so that a reader finds the old content or the new.
void WriteAll(const QString& path, QByteArrayView content);

/// Whether the name, put behind a folder's path, names an entry of that folder and nothing else.
bool IsPlainName(const QString& name);

/// The longest name of a folder entry, in bytes of its native form.
inline constexpr qsizetype MAX_NAME_SIZE = 255;
/// How many bytes the name takes in its native form.
qsizetype NativeSize(QStringView name);
/// The longest beginning of the name whose native form takes at most `size` bytes. No character is split.
QString CutToNativeSize(QStringView name, qsizetype size);

} // namespace Platform::FileSystem
