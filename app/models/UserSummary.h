#pragma once

#include <QString>

namespace KelpaNuve {

/// The user's cloud space in bytes. A size that is not known yet is 0.
struct SpaceSize
{
    qint64 Used = 0;
    qint64 Total = 0;
};

/// What the settings dialog and the tile tell of the user.
struct UserSummary
{
    QString Name;
    SpaceSize Space;
};

SpaceSize GetSpaceSize();
/// Knows the name after a failed re-login too.
UserSummary GetUserNameAndSpaceSize();

} // namespace KelpaNuve
