/*
 * Makes addresses that carry a seal over their own contents, and checks them when they are
 * requested. Make and Owner build the sealed text with the same function, so a changed resource or
 * parameter no longer fits its seal.
 */
#include "devservice/api/SealedLink.h"

#include "devservice/State.h"
#include "devservice/support/Text.h"

namespace DevService::SealedLink {
namespace {

// Order and encoding must stay the same for both callers, as the seal covers this exact text, for
// example "/file?uk=7&path=...&round=0".
std::string Target(const std::string& resource, const std::string& uk, const std::string& path,
                   const std::string& round)
{
    return resource + "?uk=" + UrlEncode(uk) + "&path=" + UrlEncode(path) + "&round=" + UrlEncode(round);
}

} // namespace

std::string Make(const State& state, const std::string& resource, std::int64_t uk, const std::string& path, int round)
{
    const std::string target = Target(resource, std::to_string(uk), path, std::to_string(round));
    return state.Address() + target + "&seal=" + state.keys.Seal(target);
}

std::optional<Account> Owner(const Call& call, const std::string& resource)
{
    const Request& request = call.request;
    const std::string target = Target(resource, request.Query("uk"), request.Query("path"), request.Query("round"));
    if (request.Query("seal") != call.state.keys.Seal(target))
        return std::nullopt;
    // Parsed only once the seal has matched, since Make writes "uk" from a number.
    return call.state.accounts.FindByUk(ParseCount(request.Query("uk")).value());
}

} // namespace DevService::SealedLink
