#pragma once
// The choices that the browse page shares with its tool bar and its file views.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {
namespace FileBrowse {
Q_NAMESPACE
QML_ELEMENT

enum class EFileViewType { EFILEVIEW_LIST, EFILEVIEW_GRID };
Q_ENUM_NS(EFileViewType)

/// In browse mode a click opens an entry; in edit mode it selects it.
enum class EFileOpModeType { EFILEOPMODE_BROWSE, EFILEOPMODE_EDIT };
Q_ENUM_NS(EFileOpModeType)

} // namespace FileBrowse

using FileBrowse::EFileOpModeType;
using FileBrowse::EFileViewType;

} // namespace KelpaNuve
