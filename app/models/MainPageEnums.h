#pragma once
// The two halves of the main page, as its content and as the side bar's tabs.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {
namespace MainPageEnums {
Q_NAMESPACE
QML_ELEMENT

enum class EMainPageType { EMAINPAGE_FILEBROWSE, EMAINPAGE_FILETRANSFER };
Q_ENUM_NS(EMainPageType)

enum class EMainPageTabIndex { EMAINPAGETAB_FILEBROWSE, EMAINPAGETAB_FILETRANSFER };
Q_ENUM_NS(EMainPageTabIndex)

} // namespace MainPageEnums

using MainPageEnums::EMainPageTabIndex;
using MainPageEnums::EMainPageType;

} // namespace KelpaNuve
