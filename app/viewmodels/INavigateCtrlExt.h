#pragma once

#include <QString>

namespace KelpaNuve {

/// The owner of a breadcrumb.
class INavigateCtrlExt
{
public:
    virtual ~INavigateCtrlExt() = default;

    /// The level with this full cloud path was clicked.
    virtual void OnNavigateTo(const QString& path) = 0;
};

} // namespace KelpaNuve
