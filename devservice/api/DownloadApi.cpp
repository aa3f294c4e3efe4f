#include "devservice/api/DownloadApi.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/api/SealedLink.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace DevService::Api {
namespace {

constexpr int LINK_COUNT = 2;
constexpr int LINK_EXPIRED = 31360;
constexpr int BAD_RANGE = 31023;

struct Range
{
    std::int64_t first;
    std::int64_t last;
};

/// Reads "bytes=5-" and "bytes=5-9". Nothing for any other text, or a range that lies outside the file.
std::optional<Range> ParseRange(std::string_view text, std::int64_t size)
{
    constexpr std::string_view UNIT = "bytes=";
    const std::size_t dash = text.find('-');
    if (!text.starts_with(UNIT) || dash == text.npos)
        return std::nullopt;
    const auto first = ParseCount(text.substr(UNIT.size(), dash - UNIT.size()));
    const auto last = dash + 1 == text.size() ? size - 1 : ParseCount(text.substr(dash + 1));
    if (!first || !last || *first >= size || *first > *last)
        return std::nullopt;
    return Range{*first, std::min(*last, size - 1)};
}

File OpenFile(const Drive& drive, const std::string& path)
{
    std::optional<File> file = drive.Open(path);
    if (!file)
        throw Refusal(ErrNo::NotFound, path);
    return std::move(*file);
}

Response SendFile(const Drive& drive, const Request& request)
{
    Response response = Response::WholeFile(OpenFile(drive, request.Query("path")));
    if (request.Header("Range").empty())
        return response;

    const std::int64_t size = response.Size();
    const std::optional<Range> range = ParseRange(request.Header("Range"), size);
    if (!range)
        return Response::StorageError(416, BAD_RANGE, "the range lies outside the file");
    response.status = 206;
    response.headers["Content-Range"] =
        "bytes " + std::to_string(range->first) + '-' + std::to_string(range->last) + '/' + std::to_string(size);
    response.fileOffset = range->first;
    response.fileLength = range->last - range->first + 1;
    return response;
}

} // namespace

Response LocateDownload(const Call& call)
{
    const std::string path = call.request.Form("path");
    OpenFile(call.UserDrive(), path);

    const std::string link = SealedLink::Make(call.state, "file", call.user->uk, path, call.state.linkRound);
    auto urls = nlohmann::json::array();
    for (int rank = 1; rank <= LINK_COUNT; ++rank)
        urls.push_back({{"url", link + "&link=" + std::to_string(rank)}, {"rank", rank}});
    return Response::Json({
        {"client_ip", "127.0.0.1"},
        {"urls", urls},
        {"rank_param", {{"max_continuous_failure", 30}, {"bak_rank_slice_num", 1}}},
        {"sl", call.state.speedLimitKiB.load()},
        {"min_timeout", 30},
        {"max_timeout", 60},
    });
}

Response Download(const Call& call)
{
    return SendFile(call.UserDrive(), call.request);
}

Response DownloadByLink(const Call& call)
{
    const std::optional<Account> owner = SealedLink::Owner(call, "file");
    if (!owner)
        throw Refusal(ErrNo::BadSignature, "seal");
    if (ParseCount(call.request.Query("round")) != call.state.linkRound.load())
        return Response::StorageError(403, LINK_EXPIRED, "the link has expired");
    return SendFile(call.state.StorageOf(*owner).drive, call.request);
}

} // namespace DevService::Api
