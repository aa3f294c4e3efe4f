#pragma once

#include <QString>

namespace KelpaNuve {

/// The running program was launched again, by a toast or by a second process: App raises the window and follows the
/// argument (see LaunchParam).
struct LaunchMessage
{
    QString Argument;
};

} // namespace KelpaNuve
