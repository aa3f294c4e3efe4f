#pragma once

#include "devservice/Entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DevService {

/// Direct access to one account's files, past HTTP and the quota. Paths are absolute and in UTF-8. Putting creates
/// missing parent folders and replaces a file of the same path; what cannot be done throws std::runtime_error.
class CloudFiles
{
public:
    virtual ~CloudFiles() = default;

    virtual Entry PutFolder(const std::string& path, EntryOptions options = {}) = 0;
    virtual Entry PutFile(const std::string& path, std::string_view bytes, EntryOptions options = {}) = 0;
    virtual Entry CopyFile(const std::string& path, const std::filesystem::path& source, EntryOptions options = {}) = 0;
    /// Serves `source` from where it lies, without reading it: for huge sparse files. Its MD5 is made up.
    virtual Entry LinkFile(const std::string& path, const std::filesystem::path& source, EntryOptions options = {}) = 0;

    /// Removes a file, or a folder with all in it. False when there is none.
    virtual bool Remove(const std::string& path) = 0;

    virtual std::optional<Entry> Find(const std::string& path) const = 0;
    /// The folder's direct children, by name.
    virtual std::vector<Entry> List(const std::string& folder) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    /// Where the file's bytes lie on the local disk, to compare what is too large to Read.
    virtual std::filesystem::path ContentPath(const std::string& path) const = 0;
};

} // namespace DevService
