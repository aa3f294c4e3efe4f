#include "devservice/api/FileApi.h"

#include "devservice/Refusal.h"
#include "devservice/State.h"
#include "devservice/api/SealedLink.h"
#include "devservice/store/CloudPath.h"
#include "devservice/support/Text.h"

#include <nlohmann/json.hpp>
#include <strings.h>

#include <algorithm>

namespace DevService::Api {
namespace {

using nlohmann::json;

enum class Category { Video = 1, Music, Picture, Document, Application, Other, Torrent };

constexpr std::pair<Category, std::string_view> EXTENSIONS[] = {
    {Category::Video, ".avi .mkv .mov .mp4 .webm "},
    {Category::Music, ".flac .m4a .mp3 .ogg .wav "},
    {Category::Picture, ".bmp .gif .jpeg .jpg .png .webp "},
    {Category::Document, ".csv .doc .docx .html .md .odt .pdf .ppt .pptx .txt .xls .xlsx "},
    {Category::Application, ".apk .deb .exe "},
    {Category::Torrent, ".torrent "},
};

Category CategoryOf(const Entry& entry)
{
    const std::string extension = entry.isFolder ? "" : LowerCase(CloudPath::Extension(entry.path));
    for (const auto& [category, extensions] : EXTENSIONS) {
        if (!extension.empty() && extensions.find(extension + ' ') != extensions.npos)
            return category;
    }
    return Category::Other;
}

/// Folders come first in either direction, and names settle ties.
void Sort(std::vector<Entry>& entries, const std::string& order, bool descending)
{
    const auto key = order == "time" ? &Entry::mtime : order == "size" ? &Entry::size : nullptr;
    const auto ascending = [key](const Entry& a, const Entry& b) {
        if (key && a.*key != b.*key)
            return a.*key < b.*key;
        const int byName = ::strcasecmp(a.path.c_str(), b.path.c_str());
        return byName != 0 ? byName < 0 : a.path < b.path;
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return descending ? ascending(b, a) : ascending(a, b);
    });
}

std::span<const Entry> RequestedPage(const Call& call, std::span<const Entry> entries)
{
    entries = entries.subspan(std::min(call.FormCount("start"), std::ssize(entries)));
    return entries.first(std::min(call.FormCount("limit"), std::ssize(entries)));
}

/// Does `operate` to every item, and reports on each.
template <typename Item, typename PathOf, typename Operation>
Response Batch(const std::vector<Item>& items, PathOf pathOf, Operation operate)
{
    json reply{{"errno", 0}, {"info", json::array()}};
    for (const Item& item : items) {
        json outcome{{"errno", 0}, {"path", pathOf(item)}};
        try {
            operate(item, outcome);
        } catch (const Refusal& refusal) {
            outcome["errno"] = refusal.Number();
            reply["errno"] = ErrNo::NotAllDone;
        }
        reply["info"].push_back(std::move(outcome));
    }
    return Response::Json(std::move(reply));
}

} // namespace

json Describe(const Entry& entry)
{
    json members;
    members["path"] = entry.path;
    members["fs_id"] = entry.fsId;
    members["isdir"] = entry.isFolder ? 1 : 0;
    members["size"] = entry.size;
    members["category"] = CategoryOf(entry);
    members["mtime"] = entry.mtime;
    members["server_mtime"] = entry.mtime;
    if (!entry.isFolder)
        members["md5"] = entry.md5;
    return members;
}

Response FileList(const Call& call)
{
    std::vector<Entry> entries = call.UserDrive().List(call.request.Form("dir"));
    Sort(entries, call.request.Form("order"), call.request.Form("desc") == "1");

    json reply{{"list", json::array()}};
    for (const Entry& entry : RequestedPage(call, entries)) {
        json& item = reply["list"].emplace_back(Describe(entry));
        if (CategoryOf(entry) != Category::Picture)
            continue;
        // The MD5 only makes the address change with the picture.
        const std::string url =
            SealedLink::Make(call.state, "thumbnail", call.user->uk, entry.path) + "&v=" + entry.md5;
        item["thumbs"] = {{"icon", url}, {"url1", url}, {"url2", url}, {"url3", url}};
    }
    return Response::Success(std::move(reply));
}

Response FolderList(const Call& call)
{
    const Drive& drive = call.UserDrive();
    std::vector<Entry> folders = drive.List(call.request.Form("dir"));
    std::erase_if(folders, [](const Entry& entry) { return !entry.isFolder; });
    Sort(folders, call.request.Query("order"), call.request.Query("desc") == "1");

    json list = json::array();
    for (const Entry& folder : RequestedPage(call, folders)) {
        const bool hasFolders = std::ranges::any_of(drive.List(folder.path), &Entry::isFolder);
        list.push_back({{"path", folder.path}, {"fs_id", folder.fsId}, {"dir_empty", hasFolders ? 0 : 1}});
    }
    return Response::Success({{"list", list}});
}

Response CreateFolder(const Call& call)
{
    return Response::Success(Describe(call.UserDrive().CreateFolder(call.request.Form("path"))));
}

Response Move(const Call& call)
{
    const auto pathOf = [](Fields item) { return item["path"]; };
    return Batch(call.FormList<Fields>("filelist"), pathOf, [&](Fields item, json&) {
        const std::string& name = item["newname"];
        if (name.empty() || name.find('/') != name.npos)
            throw Refusal(ErrNo::BadName, name);
        call.UserDrive().Move(item["path"], item["dest"] + '/' + name);
    });
}

Response Delete(const Call& call)
{
    return Batch(call.FormList<std::string>("filelist"), std::identity(), [&](const std::string& path, json&) {
        if (!call.UserDrive().Remove(path))
            throw Refusal(ErrNo::NotFound, path);
    });
}

Response FileMeta(const Call& call)
{
    return Batch(call.FormList<std::string>("target"), std::identity(), [&](const std::string& path, json& outcome) {
        const std::optional<Entry> entry = call.UserDrive().Find(path);
        if (!entry)
            throw Refusal(ErrNo::NotFound, path);
        outcome.update(Describe(*entry));
    });
}

Response Thumbnail(const Call& call)
{
    const std::optional<Account> owner = SealedLink::Owner(call, "thumbnail");
    std::optional<File> picture =
        owner ? call.state.StorageOf(*owner).drive.Open(call.request.Query("path")) : std::nullopt;
    return picture ? Response::WholeFile(std::move(*picture)) : Response::NotFound();
}

} // namespace DevService::Api
