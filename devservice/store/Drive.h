#pragma once

#include "devservice/CloudFiles.h"
#include "devservice/support/File.h"
#include "devservice/support/Journal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevService {

/// One account's files and folders. The tree is a journal of entries; the bytes lie in files named by their MD5, shared
/// by all entries of the same content. What cannot be granted throws a Refusal.
class Drive final : public CloudFiles
{
public:
    explicit Drive(const std::filesystem::path& dir);

    Entry PutFolder(const std::string& path, EntryOptions options) override;
    Entry PutFile(const std::string& path, std::string_view bytes, EntryOptions options) override;
    Entry CopyFile(const std::string& path, const std::filesystem::path& source, EntryOptions options) override;
    Entry LinkFile(const std::string& path, const std::filesystem::path& source, EntryOptions options) override;
    bool Remove(const std::string& path) override;
    std::optional<Entry> Find(const std::string& path) const override;
    std::vector<Entry> List(const std::string& folder) const override;
    std::string Read(const std::string& path) const override;
    std::filesystem::path ContentPath(const std::string& path) const override;

    Entry CreateFolder(const std::string& path);
    void Move(const std::string& from, const std::string& to);
    /// Takes `upload` over as a new file, named "name(1).ext" and so on when the path is taken.
    Entry AddUpload(const std::string& path, const std::filesystem::path& upload, std::int64_t quota);
    /// A new file of content that the drive already holds.
    Entry AddKnownContent(const std::string& path, const std::string& md5, std::int64_t quota);

    /// Stays readable when the file is replaced or removed. Nothing when there is no such file or content.
    std::optional<File> Open(const std::string& path) const;
    std::optional<File> OpenContent(const std::string& md5) const;

    std::int64_t UsedSpace() const;
    void RequireSpace(std::int64_t size, std::int64_t quota) const;

private:
    /// Puts the bytes at the given local path.
    using ContentWriter = std::function<void(const std::filesystem::path&)>;

    Entry Store(Entry entry, EntryOptions options, const ContentWriter& writeContent = {});
    void RequireFree(const std::string& path) const;
    std::string FreePath(const std::string& path) const;
    std::vector<Entry> Tree(const std::string& path) const;
    void Count(const Entry& entry);
    void Release(const Entry& entry);

    std::filesystem::path mContentDir;
    mutable std::recursive_mutex mMutex;
    Journal<Entry> mEntries;
    std::map<std::string, int> mContentUsers;
    std::int64_t mUsedSpace = 0;
    std::int64_t mLastFsId = 1000;
};

} // namespace DevService
