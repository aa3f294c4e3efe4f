#include "devservice/store/Drive.h"

#include "devservice/Refusal.h"
#include "devservice/store/CloudPath.h"
#include "devservice/support/Crypto.h"

#include <algorithm>
#include <ctime>

namespace fs = std::filesystem;

namespace DevService {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, path, isFolder, size, md5, mtime, fsId)

namespace {

// Forced ids may be anywhere up to the largest number; the drive's own count stays below them.
constexpr std::int64_t OWN_FS_ID_LIMIT = std::int64_t{1} << 53;

Entry FileEntry(const std::string& path, std::uintmax_t size, const std::string& md5)
{
    return {.path = CloudPath::Normal(path), .size = static_cast<std::int64_t>(size), .md5 = md5};
}

} // namespace

Drive::Drive(const fs::path& dir) : mContentDir(dir / "content"), mEntries(dir / "entries.jsonl")
{
    fs::create_directories(mContentDir);
    if (!mEntries.Find("/"))
        mEntries.Put("/", {.path = "/", .isFolder = true});
    for (const auto& [path, entry] : mEntries.Items())
        Count(entry);
}

Entry Drive::PutFolder(const std::string& path, EntryOptions options)
{
    return Store({.path = CloudPath::Normal(path), .isFolder = true}, options);
}

Entry Drive::PutFile(const std::string& path, std::string_view bytes, EntryOptions options)
{
    return Store(FileEntry(path, bytes.size(), Md5(bytes)), options,
                 [&](const fs::path& content) { File(content, File::Mode::Write).WriteAt(0, bytes); });
}

Entry Drive::CopyFile(const std::string& path, const fs::path& source, EntryOptions options)
{
    return Store(FileEntry(path, fs::file_size(source), File(source).Md5()), options,
                 [&](const fs::path& content) { fs::copy_file(source, content); });
}

Entry Drive::LinkFile(const std::string& path, const fs::path& source, EntryOptions options)
{
    return Store(FileEntry(path, fs::file_size(source), RandomHex(32)), options,
                 [&](const fs::path& content) { fs::create_symlink(fs::absolute(source), content); });
}

bool Drive::Remove(const std::string& path)
{
    const std::scoped_lock lock(mMutex);
    const std::vector<Entry> tree = Tree(CloudPath::Normal(path));
    for (const Entry& entry : tree) {
        mEntries.Erase(entry.path);
        Release(entry);
    }
    return !tree.empty();
}

std::optional<Entry> Drive::Find(const std::string& path) const
{
    const std::scoped_lock lock(mMutex);
    const Entry* entry = mEntries.Find(CloudPath::Normal(path));
    return entry ? std::optional(*entry) : std::nullopt;
}

std::vector<Entry> Drive::List(const std::string& folder) const
{
    const std::scoped_lock lock(mMutex);
    const std::optional<Entry> found = Find(folder);
    if (!found || !found->isFolder)
        throw Refusal(ErrNo::NotFound, folder);

    const std::string prefix = CloudPath::Prefix(found->path);
    const auto& entries = mEntries.Items();
    std::vector<Entry> children;
    for (auto it = entries.upper_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
        if (it->first.find('/', prefix.size()) == std::string::npos)
            children.push_back(it->second);
    }
    return children;
}

std::string Drive::Read(const std::string& path) const
{
    const std::scoped_lock lock(mMutex);
    return File(ContentPath(path)).Read();
}

fs::path Drive::ContentPath(const std::string& path) const
{
    const std::optional<Entry> entry = Find(path);
    if (!entry || entry->isFolder)
        throw Refusal(ErrNo::NotFound, path);
    return mContentDir / entry->md5;
}

Entry Drive::CreateFolder(const std::string& path)
{
    const std::scoped_lock lock(mMutex);
    RequireFree(path);
    return PutFolder(path, {});
}

void Drive::Move(const std::string& from, const std::string& to)
{
    const std::scoped_lock lock(mMutex);
    const std::string source = CloudPath::Normal(from);
    const std::string target = CloudPath::Normal(to);
    std::vector<Entry> tree = Tree(source);
    if (tree.empty())
        throw Refusal(ErrNo::NotFound, source);
    RequireFree(target);
    if (target.starts_with(CloudPath::Prefix(source)))
        throw Refusal(ErrNo::NotAllowed, target);
    if (const Entry* parent = mEntries.Find(CloudPath::Parent(target)); !parent || !parent->isFolder)
        throw Refusal(ErrNo::ParentMissing, target);

    for (Entry& entry : tree) {
        const std::string oldPath = entry.path;
        entry.path.replace(0, source.size(), target);
        mEntries.Put(entry.path, entry);
        mEntries.Erase(oldPath);
    }
}

Entry Drive::AddUpload(const std::string& path, const fs::path& upload, std::int64_t quota)
{
    Entry entry = FileEntry(path, fs::file_size(upload), File(upload).Md5());
    const std::scoped_lock lock(mMutex);
    RequireSpace(entry.size, quota);
    entry.path = FreePath(entry.path);
    entry = Store(entry, {}, [&](const fs::path& content) { fs::rename(upload, content); });
    fs::remove(upload);
    return entry;
}

Entry Drive::AddKnownContent(const std::string& path, const std::string& md5, std::int64_t quota)
{
    const std::scoped_lock lock(mMutex);
    const std::optional<File> content = OpenContent(md5);
    if (!content)
        throw Refusal(ErrNo::UnknownContent, md5);
    RequireFree(path);
    RequireSpace(content->Size(), quota);
    return Store(FileEntry(path, content->Size(), md5), {});
}

std::optional<File> Drive::Open(const std::string& path) const
{
    const std::scoped_lock lock(mMutex);
    const std::optional<Entry> entry = Find(path);
    return entry ? OpenContent(entry->md5) : std::nullopt;
}

std::optional<File> Drive::OpenContent(const std::string& md5) const
{
    const std::scoped_lock lock(mMutex);
    if (!mContentUsers.contains(md5))
        return std::nullopt;
    return File(mContentDir / md5);
}

std::int64_t Drive::UsedSpace() const
{
    const std::scoped_lock lock(mMutex);
    return mUsedSpace;
}

void Drive::RequireSpace(std::int64_t size, std::int64_t quota) const
{
    if (size > quota - UsedSpace())
        throw Refusal(ErrNo::NoSpace, std::to_string(size) + " bytes");
}

Entry Drive::Store(Entry entry, EntryOptions options, const ContentWriter& writeContent)
{
    const std::scoped_lock lock(mMutex);
    const std::optional<Entry> replaced = Find(entry.path);
    if (replaced && replaced->isFolder != entry.isFolder)
        throw Refusal(ErrNo::AlreadyExists, entry.path);

    const std::string parentPath = CloudPath::Parent(entry.path);
    if (const Entry* parent = mEntries.Find(parentPath); !parent)
        PutFolder(parentPath, {.mtime = options.mtime});
    else if (!parent->isFolder)
        throw Refusal(ErrNo::ParentMissing, entry.path);

    if (!entry.isFolder && !mContentUsers.contains(entry.md5)) {
        fs::remove(mContentDir / entry.md5); // A killed run may have left part of it.
        writeContent(mContentDir / entry.md5);
    }
    entry.mtime = options.mtime != 0 ? options.mtime : std::time(nullptr);
    entry.fsId = options.fsId != 0 ? options.fsId : mLastFsId + 1;
    mEntries.Put(entry.path, entry);
    Count(entry);
    if (replaced)
        Release(*replaced);
    return entry;
}

void Drive::RequireFree(const std::string& path) const
{
    if (Find(path))
        throw Refusal(ErrNo::AlreadyExists, path);
}

std::string Drive::FreePath(const std::string& path) const
{
    const std::string extension = CloudPath::Extension(path);
    const std::string stem = path.substr(0, path.size() - extension.size());
    std::string candidate = path;
    for (int number = 1; mEntries.Find(candidate); ++number)
        candidate = stem + '(' + std::to_string(number) + ')' + extension;
    return candidate;
}

std::vector<Entry> Drive::Tree(const std::string& path) const
{
    if (path == "/")
        throw Refusal(ErrNo::NotAllowed, path);
    const Entry* top = mEntries.Find(path);
    if (!top)
        return {};

    const std::string prefix = CloudPath::Prefix(path);
    const auto& entries = mEntries.Items();
    std::vector<Entry> tree{*top};
    for (auto it = entries.upper_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it)
        tree.push_back(it->second);
    return tree;
}

void Drive::Count(const Entry& entry)
{
    mUsedSpace += entry.size;
    if (!entry.isFolder)
        ++mContentUsers[entry.md5];
    if (entry.fsId < OWN_FS_ID_LIMIT)
        mLastFsId = std::max(mLastFsId, entry.fsId);
}

void Drive::Release(const Entry& entry)
{
    mUsedSpace -= entry.size;
    if (!entry.isFolder && --mContentUsers[entry.md5] == 0) {
        mContentUsers.erase(entry.md5);
        fs::remove(mContentDir / entry.md5);
    }
}

} // namespace DevService
