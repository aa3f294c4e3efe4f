#pragma once
// What the browse page's layouts show for the operation mode and for an entry's kind.

#include "platform/window/ValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

class FileOpModeToBrowseToolVisiblityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    FileOpModeToBrowseToolVisiblityConverter();
};

class FileOpModeToEditToolVisiblityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    FileOpModeToEditToolVisiblityConverter();
};

/// A folder has no size to show.
class IsDirToSizeVisiblityConverter : public Platform::ValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    IsDirToSizeVisiblityConverter();
};

} // namespace KelpaNuve
