#pragma once

#include "business/account/IAppLogicCenter.h"

#include <memory>

namespace BusinessLogic::AppLogicCenter::AppLogicCenterFactory {

std::shared_ptr<IAppLogicCenter> CreateAppLogicCenter();

} // namespace BusinessLogic::AppLogicCenter::AppLogicCenterFactory
