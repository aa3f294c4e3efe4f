#pragma once

#include "devservice/Request.h"
#include "devservice/support/File.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace DevService {

/// A reply before it is sent: its body is a text, or a stretch of an open file.
struct Response
{
    /// Adds "request_id" to the members.
    static Response Json(nlohmann::json members, int status = 200);
    /// The main service's success: the members and "errno" 0.
    static Response Success(nlohmann::json members);
    static Response ErrNo(int errNo);
    static Response StorageError(int status, int errorCode, const std::string& message);
    static Response Png(std::string bytes);
    /// The texts are HTML.
    static Response Page(const std::string& title, const std::string& text, int status = 200);
    static Response NotFound();
    static Response WholeFile(File file);

    std::int64_t Size() const;
    void ReadAt(std::int64_t offset, std::span<char> buffer) const;

    int status = 200;
    std::string contentType = "application/json";
    Fields headers;
    std::string body;
    std::optional<File> file;
    std::int64_t fileOffset = 0;
    std::int64_t fileLength = 0;
};

} // namespace DevService
