#include "devservice/api/AccountApi.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/api/SealedLink.h"
#include "devservice/samples/Pictures.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace DevService::Api {

std::string SigningKey(const Call& call)
{
    return call.state.keys.Seal("signing key of " + call.user->name);
}

Response ReportUser(const Call& call)
{
    return Response::Success({{"uinfo", Base64Encode(Rc4(std::to_string(call.user->uid), SigningKey(call)))}});
}

Response Quota(const Call& call)
{
    return Response::Success({{"total", call.user->quota}, {"used", call.UserDrive().UsedSpace()}});
}

Response MembershipProducts(const Call& call)
{
    constexpr std::time_t MONTH = 30 * 24 * 60 * 60;
    const std::time_t now = std::time(nullptr);
    auto products = nlohmann::json::array();
    if (call.user->membership != Membership::None) {
        const std::string level = call.user->membership == Membership::SuperVip ? "svip" : "vip";
        products.push_back({
            {"product_id", "1"},
            {"product_name", level + "_monthly"},
            {"cluster", "vip"},
            {"detail_cluster", level},
            {"buy_time", std::to_string(now - MONTH)},
            {"start_time", now - MONTH},
            {"end_time", now + MONTH},
            {"status", "0"},
            {"function_num", 0},
        });
    }
    return Response::Success({{"currenttime", now}, {"product_infos", products}});
}

Response AccountInfo(const Call& call)
{
    return Response::Success({{"uk", call.user->uk}, {"type", 0}});
}

Response UserInfo(const Call& call)
{
    auto records = nlohmann::json::array();
    for (const std::int64_t uk : call.FormList<std::int64_t>("user_list")) {
        if (call.state.accounts.FindByUk(uk))
            records.push_back({{"uk", uk}, {"avatar_url", SealedLink::Make(call.state, "avatar", uk)}});
    }
    return Response::Success({{"records", records}});
}

Response Avatar(const Call& call)
{
    const std::optional<Account> owner = SealedLink::Owner(call, "avatar");
    return owner ? Response::Png(Pictures::Avatar(owner->uk)) : Response::NotFound();
}

Response LatestVersion(const Call& call)
{
    const std::optional<Release> release = call.state.LatestRelease();
    if (!release)
        throw Refusal(ErrNo::NothingNewer, call.request.Query("version"));
    return Response::Success({{"version", release->version},
                              {"detail", release->detail},
                              {"url", release->url},
                              {"force_update", 0},
                              {"version_code", 0}});
}

} // namespace DevService::Api
