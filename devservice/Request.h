#pragma once

#include "devservice/RequestKind.h"

#include <cstdint>
#include <map>
#include <string>

namespace DevService {

using Fields = std::map<std::string, std::string>;

/// One request as it arrived.
struct Request
{
    static constexpr std::int64_t KEPT_BLOCK_POST_SIZE = 1 << 20;

    RequestKind kind = RequestKind::Page;
    std::string method;
    std::string target;        ///< Path and query, byte for byte.
    Fields headers;            ///< The names are in lower case.
    Fields query;              ///< Decoded; includes parameters that follow an "&" in the path.
    Fields form;               ///< The decoded fields of a form body.
    std::string body;          ///< Byte for byte; empty for a block post above KEPT_BLOCK_POST_SIZE.
    std::int64_t bodySize = 0; ///< For a block post, known once the service has stopped reading it.

    /// Each gives the empty text for what is absent.
    std::string Header(const std::string& name) const;
    std::string Query(const std::string& name) const;
    std::string Form(const std::string& name) const;
};

} // namespace DevService
