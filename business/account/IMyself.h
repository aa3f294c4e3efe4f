#pragma once

#include "business/account/EMembershipLevel.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace BusinessLogic::AppLogicCenter {

/// What is known of the signed-in user. A refresh never fails; one that a sign-out overtakes changes nothing.
class IMyself
{
public:
    virtual ~IMyself() = default;

    virtual QCoro::Task<void> RefreshUserSpaceInfo() = 0;
    /// In bytes; -1 while unknown.
    virtual qint64 UserSpaceTotalSize() const = 0;
    virtual qint64 UserSpaceUsedSize() const = 0;

    virtual QCoro::Task<void> RefreshMembershipInfo() = 0;
    virtual EMembershipLevel MembershipLevel() const = 0;
    virtual qint64 UploadFileMaxSizeLimitation() const = 0;

    virtual QCoro::Task<void> RefreshUserHead() = 0;
    virtual QString AvatarUrl() const = 0;
};

} // namespace BusinessLogic::AppLogicCenter
