#include "business/account/AppLogicCenterFactory.h"

#include "business/account/AppLogicCenter.h"

namespace BusinessLogic::AppLogicCenter::AppLogicCenterFactory {

std::shared_ptr<IAppLogicCenter> CreateAppLogicCenter()
{
    return std::make_shared<AppLogicCenter>();
}

} // namespace BusinessLogic::AppLogicCenter::AppLogicCenterFactory
