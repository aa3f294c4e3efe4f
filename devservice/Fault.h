#pragma once

#include "devservice/Request.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>

/// The ways in which the service can be told to misbehave: `service.Script(kind, Fault::CutReply{100'000}, Nth(2))`.
/// A stall lasts until Service::ReleaseStalls, after which the request ends normally, or until the peer leaves or the
/// service stops.
namespace DevService::Fault {

/// Answers with this instead of carrying the request out. Content-Length is the service's business.
struct Reply
{
    int status = 200;
    std::string body;
    Fields headers;
};

/// The main service's refusal: status 200 with this "errno".
Reply ErrNo(int errNo);

/// The storage service's refusal: this status with this "error_code".
Reply StorageError(int status, int errorCode);

/// Stalls before carrying the request out, or else after so many bytes of the reply's body.
struct Stall
{
    std::optional<std::int64_t> afterBytes;
};

/// Stops reading a block post after so many bytes.
struct StallRequest
{
    std::int64_t afterBytes = 0;
};

/// Carries the request out, then closes the connection: before the headers, or else after so many bytes of the body.
struct CutReply
{
    std::optional<std::int64_t> afterBytes;
};

/// Closes the connection without carrying the request out; so many bytes into the body, if it is a block post.
struct CutRequest
{
    std::int64_t afterBytes = 0;
};

/// Carries the request out and lets `change`, on a thread of the service, edit the JSON reply.
struct AlterJson
{
    std::function<void(nlohmann::json&)> change;
};

/// A download answers 200 with the whole file, whatever range was asked for.
struct IgnoreRange
{};

/// A download answers 206 with this Content-Range.
struct WrongContentRange
{
    std::string value;
};

/// The reply's body is longer or, when negative, shorter by `extraBytes`. Its length is announced, or it goes in
/// chunks.
struct WrongLength
{
    std::int64_t extraBytes = 0;
    bool announced = true;
};

using Any = std::variant<Reply, Stall, StallRequest, CutReply, CutRequest, AlterJson, IgnoreRange, WrongContentRange,
                         WrongLength>;

} // namespace DevService::Fault

namespace DevService {

/// Which requests of a kind a fault strikes, counted from the moment it is scripted. A request suffers one fault, the
/// oldest that is due; the others wait for the next request.
struct When
{
    int skip = 0;
    int times = 1;
    /// When set, only the requests it accepts are counted. It runs on a thread of the service and must not call it.
    std::function<bool(const Request&)> filter;
};

inline When Next(int times = 1)
{
    return {.times = times};
}

inline When Nth(int number)
{
    return {.skip = number - 1};
}

inline When Every(std::function<bool(const Request&)> filter = {})
{
    return {.times = std::numeric_limits<int>::max(), .filter = std::move(filter)};
}

} // namespace DevService
