/*
 * Builds replies and gives out their bodies by position, so that a sender need not know whether
 * the bytes come from text or from an open file. Success, ErrNo and StorageError go through Json,
 * which numbers the reply; the other makers set the content type and body themselves.
 */
#include "devservice/http/Response.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace DevService {

Response Response::Json(nlohmann::json members, int status)
{
    // Shared by all threads that make replies, hence atomic. The first reply gets 8000000001.
    static std::atomic<std::int64_t> lastRequestId = 8'000'000'000;
    members["request_id"] = ++lastRequestId;
    // Invalid UTF-8 in a member becomes a replacement character, where the default handler would
    // throw.
    return {.status = status, .body = members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Response Response::Success(nlohmann::json members)
{
    members["errno"] = 0;
    return Json(std::move(members));
}

Response Response::ErrNo(int errNo)
{
    return Json({{"errno", errNo}});
}

Response Response::StorageError(int status, int errorCode, const std::string& message)
{
    return Json({{"error_code", errorCode}, {"error_msg", message}}, status);
}

Response Response::Png(std::string bytes)
{
    return {.contentType = "image/png", .body = std::move(bytes)};
}

Response Response::Page(const std::string& title, const std::string& text, int status)
{
    return {.status = status,
            .contentType = "text/html; charset=utf-8",
            .body = "<!DOCTYPE html>\n<html lang=\"en\"><title>" + title +
                    "</title>\n<body style=\"font: 16px/1.5 sans-serif; max-width: 36em; margin: 4em auto\">\n<h1>" +
                    title + "</h1>\n<p>" + text + "</p>\n</body></html>\n"};
}

Response Response::NotFound()
{
    return Page("Not found", "The local KelpaNuve service has nothing at this address.", 404);
}

Response Response::WholeFile(File file)
{
    // Taken first, because the initialisers below run in order and the file has been moved from by
    // the time fileLength is set.
    const std::int64_t size = file.Size();
    return {.contentType = "application/octet-stream", .file = std::move(file), .fileLength = size};
}

std::int64_t Response::Size() const
{
    return file ? fileLength : std::ssize(body);
}

void Response::ReadAt(std::int64_t offset, std::span<char> buffer) const
{
    // Offsets count from the start of the stretch: with fileOffset 100, offset 20 reads from byte
    // 120 of the file.
    if (file)
        file->ReadAt(fileOffset + offset, buffer);
    else
        body.copy(buffer.data(), buffer.size(), offset);
}

} // namespace DevService
