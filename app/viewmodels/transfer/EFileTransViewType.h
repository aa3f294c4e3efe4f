#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {
namespace FileTransViews {
Q_NAMESPACE
QML_ELEMENT

/// Which list the transfer page shows.
enum class EFileTransViewType { EFILETRANSVIEW_DOWNLOAD = 0, EFILETRANSVIEW_UPLOAD = 1 };
Q_ENUM_NS(EFileTransViewType)

} // namespace FileTransViews

using FileTransViews::EFileTransViewType;

} // namespace KelpaNuve
