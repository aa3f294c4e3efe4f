/*
 * Carries out uploads, either by recognising content that is already stored or block by block. For
 * the second way the client announces a plan with Precreate, posts the missing blocks to
 * UploadBlock and finishes with Commit, which takes the plan again. The upload id links these
 * steps, and the user's Uploads object keeps the progress between them.
 */
#include "devservice/api/UploadApi.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/api/FileApi.h"
#include "devservice/http/MultipartReader.h"
#include "devservice/store/CloudPath.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace DevService::Api {
namespace {

constexpr std::int64_t SLICE_SIZE = 256 << 10;
constexpr int SERVER_LIST_SECONDS = 3600;

// Shared by Precreate and Commit, so both apply the same rules: the path may not be the root, and
// at least one block must be listed, whatever the size.
Uploads::Plan ReadPlan(const Call& call)
{
    Uploads::Plan plan{CloudPath::Normal(call.request.Form("path")), call.FormCount("size"),
                       call.FormList<std::string>("block_list")};
    if (plan.path == "/" || plan.blockMd5s.empty())
        throw Refusal(ErrNo::BadParameter, plan.path);
    return plan;
}

// Feeds the file through piece by piece, each result being the start value for the next. The wide
// return type keeps large checksums from turning negative.
std::int64_t Crc32(const File& file)
{
    uLong crc = 0;
    file.ForEachPiece([&](std::string_view piece) {
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size());
    });
    return static_cast<std::int64_t>(crc);
}

/// Writes the posted bytes from `offset` on. Nothing when the body is broken or runs past the end of the file.
std::optional<Uploads::Block> ReceiveBlock(const Call& call, Uploads::Target& target, std::int64_t offset)
{
    Digest digest;
    std::int64_t size = 0;
    // Subtracting avoids adding a large offset to the size. An offset beyond the end gives a
    // negative remainder, so even an empty block does not fit.
    const auto fits = [&] { return size <= target.fileSize - offset; };
    MultipartReader reader(call.request, [&](std::string_view bytes) {
        // Keeps the count from before this piece: after 100 bytes, a piece of 50 is written at
        // offset + 100 and the count becomes 150.
        const std::int64_t before = std::exchange(size, size + std::ssize(bytes));
        digest.Add(bytes);
        // Nothing is written past the end of the file, but the body is still read on to its end.
        if (fits())
            target.file.WriteAt(offset + before, bytes);
    });
    const bool complete = call.readBody([&](std::string_view bytes) {
        reader.Add(bytes);
        return true;
    });
    // Pieces that did fit have been written by now. The caller does not report the block as
    // finished, though.
    if (!complete || !reader.Finish() || !fits())
        return std::nullopt;
    return Uploads::Block{offset, size, digest.Finish()};
}

} // namespace

Response RapidUpload(const Call& call)
{
    const Request& request = call.request;
    const std::string md5 = request.Form("content-md5");
    const std::optional<File> content = call.UserDrive().OpenContent(md5);
    // Knowing the MD5 is not enough: size, the MD5 of the first 256 KiB and the CRC must agree
    // too. The CRC stands last because it reads the whole file.
    if (!content || content->Size() != call.FormCount("content-length") ||
        Md5(content->Read(SLICE_SIZE)) != request.Form("slice-md5") ||
        Crc32(*content) != call.FormCount("content-crc32"))
        throw Refusal(ErrNo::UnknownContent, md5);
    const Entry entry = call.UserDrive().AddKnownContent(request.Form("path"), md5, call.user->quota);
    return Response::Success({{"info", Describe(entry)}});
}

Response Precreate(const Call& call)
{
    const Uploads::Plan plan = ReadPlan(call);
    // Space is checked before the plan is announced, so a file that is too large does not start an
    // upload.
    call.UserDrive().RequireSpace(plan.size, call.user->quota);
    const Uploads::Progress progress = call.UserUploads().Announce(plan, call.request.Form("uploadid"));
    return Response::Success({{"uploadid", progress.id}, {"return_type", 1}, {"block_list", progress.missingBlocks}});
}

Response LocateUpload(const Call& call)
{
    return Response::Json({
        {"client_ip", "127.0.0.1"},
        {"host", call.state.Host()},
        {"server", nlohmann::json::array({call.state.Host()})},
        {"expire", SERVER_LIST_SECONDS},
    });
}

Response UploadBlock(const Call& call)
{
    const std::string id = call.request.Query("uploadid");
    const auto index = ParseCount(call.request.Query("partseq"));
    const auto offset = ParseCount(call.request.Query("partoffset"));
    // A malformed number, an unknown upload and an unknown block all lead to the same refusal.
    auto target = index && offset ? call.UserUploads().BeginBlock(id, *index) : std::nullopt;
    if (!target)
        throw Refusal(ErrNo::BadParameter, "no such upload or block");
    const std::optional<Uploads::Block> block = ReceiveBlock(call, *target, *offset);
    if (!block)
        throw Refusal(ErrNo::BadParameter, "the body is malformed or too long");
    call.UserUploads().EndBlock(id, *index, *block);
    return Response::Json({{"md5", block->md5}});
}

Response Commit(const Call& call)
{
    const Entry entry = call.UserUploads().Commit(ReadPlan(call), call.request.Form("uploadid"), call.user->quota);
    return Response::Success(Describe(entry));
}

} // namespace DevService::Api
