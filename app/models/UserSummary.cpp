/*
 * Reads the last known user and the space figures from two located services at the time of each
 * call, and stores nothing in between.
 */
#include "app/models/UserSummary.h"

#include "business/account/IAppLogicCenter.h"
#include "business/login/ILogin.h"
#include "platform/ServiceLocator.h"

#include <algorithm>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace Platform;

SpaceSize GetSpaceSize()
{
    const auto myself = ServiceLocator::Get<AppLogicCenter::IAppLogicCenter>();
    // Negative sizes become 0, so -1 used of 100 in total gives 0 and 100.
    return {.Used = std::max<qint64>(myself->UserSpaceUsedSize(), 0),
            .Total = std::max<qint64>(myself->UserSpaceTotalSize(), 0)};
}

UserSummary GetUserNameAndSpaceSize()
{
    const auto user = ServiceLocator::Get<Login::ILogin>()->LastKnownUser();
    // Without a last known user the name is a null QString, while the space is still filled in.
    return {.Name = user ? user->displayName : QString(), .Space = GetSpaceSize()};
}

} // namespace KelpaNuve
