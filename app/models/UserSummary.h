#pragma once

#include <QString>

namespace KelpaNuve {

/// What the settings dialog and the tile tell of the user. A size that is not known yet is 0.
struct UserSummary
{
    QString Name;
    qint64 UsedSize = 0;
    qint64 TotalSize = 0;
};

/// Knows the name after a failed re-login too.
UserSummary GetUserNameAndSpaceSize();

} // namespace KelpaNuve
