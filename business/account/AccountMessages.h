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
