#pragma once

#include "devservice/Request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The few text operations that reading requests takes.
namespace DevService {

/// The pieces between the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string LowerCase(std::string text);
/// Nothing unless the whole text is one decimal number that is not negative.
std::optional<std::int64_t> ParseCount(std::string_view text);

/// Reads "a=1&b=x+y". Characters that should have been encoded are taken as they are.
Fields ParseFields(std::string_view text);
std::string UrlEncode(std::string_view text);

} // namespace DevService
