#include "business/account/QueryMembershipProcessor.h"

namespace BusinessLogic::AppLogicCenter {

EMembershipLevel QueryUserResult::Level() const
{
    using enum EMembershipLevel;
    EMembershipLevel level = EMEMBERSHIPLEVEL_NOT_VIP;
    for (const ProductItem& product : productInfos) {
        const bool isCurrent = product.startTime <= currentTime && currentTime <= product.endTime;
        if (!isCurrent || product.cluster != "vip" || product.productName == "vip0")
            continue;
        if (product.detailCluster == "svip")
            return EMEMBERSHIPLEVEL_SUPER_VIP;
        level = EMEMBERSHIPLEVEL_VIP;
    }
    return level;
}

} // namespace BusinessLogic::AppLogicCenter
