#pragma once

#include "devservice/Account.h"
#include "devservice/Request.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DevService {

class Drive;
class Uploads;
struct State;

/// Takes the next bytes; false ends the reading.
using ByteSink = std::function<bool(std::string_view)>;
/// Feeds a request's body to the sink; false when it did not come whole.
using BodyReader = std::function<bool(const ByteSink&)>;

/// What the handler of a request works with. The readers of form fields refuse a malformed value.
struct Call
{
    Drive& UserDrive() const;
    Uploads& UserUploads() const;

    std::int64_t FormCount(const std::string& name) const;
    /// A field that holds a JSON array. Defined for texts, numbers and objects of texts.
    template <typename Item>
    std::vector<Item> FormList(const std::string& name) const;

    State& state;
    const Request& request;
    /// Only the body of a block post is still to be read.
    const BodyReader& readBody;
    /// Whose session the cookie is; always set where the route asks for one.
    std::optional<Account> user;
};

} // namespace DevService
