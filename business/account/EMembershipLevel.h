#pragma once

namespace BusinessLogic::AppLogicCenter {

enum class EMembershipLevel {
    EMEMBERSHIPLEVEL_NOT_VIP = 0,
    EMEMBERSHIPLEVEL_VIP = 1,
    EMEMBERSHIPLEVEL_SUPER_VIP = 2,
};

} // namespace BusinessLogic::AppLogicCenter
