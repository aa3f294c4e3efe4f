#pragma once
// How names, sizes, rates, times and file types are shown, in the browse views and the transfer lists alike.

#include <QString>

namespace KelpaNuve::ModelHelper {

/// The last part of a cloud path; the root and the application folder have names in the user's language.
QString GetDisplayName(const QString& path);
/// "1023B", "1.50KB", up to "GB".
QString GetDisplaySize(qint64 size);
/// "512B/s", "1.5KB/s", up to "GB/s".
QString GetDisplayRate(quint32 rate);
/// Seconds since 1970-01-01 UTC, in the local zone as it was at that moment.
QString GetDisplayTime(qint64 time);

QString GetFileTypeListIcon(bool isFolder, const QString& path);
QString GetFileTypeGridIcon(bool isFolder, const QString& path);

} // namespace KelpaNuve::ModelHelper
