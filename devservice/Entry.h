#pragma once

#include <cstdint>
#include <string>

namespace DevService {

/// One cloud file or folder.
struct Entry
{
    std::string path;
    bool isFolder = false;
    std::int64_t size = 0;
    std::string md5; ///< Empty for a folder.
    std::int64_t mtime = 0;
    std::int64_t fsId = 0;
};

/// What may be forced on an entry that is put into the cloud directly; 0 leaves the choice to the service.
struct EntryOptions
{
    std::int64_t mtime = 0;
    std::int64_t fsId = 0;
};

} // namespace DevService
