#include "app/models/UserSummary.h"

#include "business/account/IAppLogicCenter.h"
#include "business/login/ILogin.h"
#include "platform/ServiceLocator.h"

#include <algorithm>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace Platform;

UserSummary GetUserNameAndSpaceSize()
{
    const auto user = ServiceLocator::Get<Login::ILogin>()->LastKnownUser();
    const auto myself = ServiceLocator::Get<AppLogicCenter::IAppLogicCenter>();
    return {.Name = user ? user->displayName : QString(),
            .UsedSize = std::max<qint64>(myself->UserSpaceUsedSize(), 0),
            .TotalSize = std::max<qint64>(myself->UserSpaceTotalSize(), 0)};
}

} // namespace KelpaNuve
