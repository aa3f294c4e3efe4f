/*
 * Translates view items into the parameters of the browse and transfer engines and passes the
 * requests on. The cloud operations are coroutines that await the engine's reply, and they take
 * their arguments by value so that these outlive the caller's own during the wait. Transfers are
 * handed over without a result. All of them reach the engines through Center.
 */
#include "app/viewmodels/FileManagerUtility.h"

#include "app/Utility.h"
#include "business/account/IAppLogicCenter.h"
#include "business/transfer/IFileTransfer.h"
#include "platform/FileSystem.h"
#include "platform/ServiceLocator.h"

namespace KelpaNuve::FileManagerUtility {

using BusinessLogic::AppLogicCenter::IAppLogicCenter;
using BusinessLogic::FileManager::FileOpParam;
using BusinessLogic::FileTransfer::DownloadFileItem;

namespace {

// Looked up for each call, so no pointer to the center is kept between calls.
std::shared_ptr<IAppLogicCenter> Center()
{
    return Platform::ServiceLocator::Get<IAppLogicCenter>();
}

/// The path that the item has when it is put into the folder, be that in the cloud or on the local disk.
QString PathInside(const QString& folder, const FileViewItem& item)
{
    // The slash is added only where it is missing: for an item named x.txt, "/" gives "/x.txt" and
    // "/docs" gives "/docs/x.txt".
    return (folder.endsWith('/') ? folder : folder + '/') + Utility::GetServerFileName(item.Path());
}

} // namespace

QCoro::Task<FileListResult> FetchFileList(QString folder, quint32 start, quint32 count, EFileListSortType order,
                                          bool descending)
{
    // Starting the request in a statement of its own releases the temporary pointer to the center
    // before the wait.
    auto reply = Center()->BrowseEngine().FetchFileList(folder, start, count, order, descending);
    co_return co_await reply;
}

QCoro::Task<FileOpResult> CreateDirectory(QString serverPath)
{
    auto reply = Center()->BrowseEngine().CreateDirectory(serverPath);
    co_return co_await reply;
}

QCoro::Task<FileOpResult> RenameFile(QString sourcePath, QString newPath, bool isFolder)
{
    // The engine takes a list, so the single entry goes out as a list of one. Calling first()
    // requires that the reply holds a result.
    auto reply = Center()->BrowseEngine().RenameFiles(
        {{.SourcePath = sourcePath, .DestPath = newPath, .IsDirectory = isFolder}});
    co_return (co_await reply).first();
}

QCoro::Task<QList<FileOpResult>> DeleteFiles(FileViewItemList items)
{
    QList<FileOpParam> params;
    for (const auto& item : items)
        params.append({.SourcePath = item->Path(), .IsDirectory = item->IsDir()});
    auto reply = Center()->BrowseEngine().DeleteFiles(params);
    co_return co_await reply;
}

QCoro::Task<QList<FileOpResult>> MoveFiles(FileViewItemList items, QString targetFolder)
{
    // With an empty target, PathInside would give "/x.txt", and the entries would go to the root
    // folder.
    if (targetFolder.isEmpty())
        co_return {};

    QList<FileOpParam> params;
    for (const auto& item : items) {
        params.append(
            {.SourcePath = item->Path(), .DestPath = PathInside(targetFolder, *item), .IsDirectory = item->IsDir()});
    }
    auto reply = Center()->BrowseEngine().MoveFiles(params);
    co_return co_await reply;
}

void DownloadFiles(const FileViewItemList& items, const QString& localFolder)
{
    QList<DownloadFileItem> downloads;
    for (const auto& item : items) {
        // The size and checksum come from the item's own metadata, so nothing is asked of the
        // service here.
        downloads.append({.ServerPath = item->Path(),
                          .LocalPath = PathInside(localFolder, *item),
                          .FileSize = item->FileMeta().size,
                          .FileMd5 = item->FileMeta().md5});
    }
    Center()->FileTransfer().Download(std::move(downloads));
}

void UploadFiles(const QStringList& files, const QString& serverFolder)
{
    Center()->FileTransfer().Upload(files, serverFolder);
}

bool IsEntryOf(const QString& folder, const QString& path)
{
    // The comparison is exact, so the folder must be written as GetServerPapaDir returns it. An
    // entry deeper down, such as "/docs/sub/x.txt" for "/docs", does not count.
    return Utility::GetServerPapaDir(path) == folder &&
           Platform::FileSystem::IsPlainName(Utility::GetServerFileName(path));
}

} // namespace KelpaNuve::FileManagerUtility
