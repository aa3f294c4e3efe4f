#pragma once
// What the account hub publishes.

#include "business/account/EMembershipLevel.h"

#include <QString>

namespace BusinessLogic::AppLogicCenter {

/// A session has begun and the user's databases are open.
struct ApplicationPreLoginMessage
{};

/// The session is about to end.
struct ApplicationPreLogoutMessage
{};

enum class EUserDatabase { PERSONAL_SETTINGS, TRANSFER_TASKS };

/// At the start of the session one of the user's databases was found damaged. It has been set aside, and what it held
/// starts anew in a new one: the settings at their defaults, or no transfer tasks. The files on the disk are untouched.
struct UserDatabaseStartedAnewMessage
{
    EUserDatabase Database{};
};

struct QueryUserSpaceMessage
{
    qint64 TotalSize = 0;
    qint64 UsedSize = 0;
};

/// The service knows a newer version than this one.
struct GetLatestVersionMessage
{
    QString Version;
    QString VersionDetail;
    QString Url;
};

struct QueryMembershipMessage
{
    EMembershipLevel MembershipLevel{};
};

struct QueryUserHeadMessage
{
    QString AvatarUrl;
};

} // namespace BusinessLogic::AppLogicCenter
