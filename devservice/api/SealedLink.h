#pragma once

#include "devservice/api/Call.h"

#include <optional>
#include <string>

/// Addresses that work without the cookie because they cannot be guessed: a seal covers the resource and the query
/// parameters "uk", "path" and "round".
namespace DevService::SealedLink {

std::string Make(const State& state, const std::string& resource, std::int64_t uk, const std::string& path = {},
                 int round = 0);

/// The account that the requested link was made for; nothing when its seal is wrong.
std::optional<Account> Owner(const Call& call, const std::string& resource);

} // namespace DevService::SealedLink
