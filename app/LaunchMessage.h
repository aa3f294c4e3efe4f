#pragma once

#include <QString>

namespace KelpaNuve {

/// A toast has launched the running program again: App raises the window and follows the argument (see LaunchParam).
struct LaunchMessage
{
    QString Argument;
};

} // namespace KelpaNuve
