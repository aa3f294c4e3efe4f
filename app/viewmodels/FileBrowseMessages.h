#pragma once
// What the browse page, its tool bar and its views tell each other. A file operation has a request, a start and an end;
// one that is refused or cancelled has only the request.

#include "app/models/FileViewItem.h"
#include "app/viewmodels/FileBrowseEnums.h"
#include "business/files/EFileListSortType.h"
#include "business/files/FileOp.h"

#include <QList>
#include <QString>

namespace KelpaNuve {

/// Asks the page to open a folder.
struct FileBrowseMessage
{
    QString PapaDir;
};

struct FileBrowseStartMessage
{
    QString PapaDir;
};

/// The first page has arrived or failed. A load that another has replaced has no end.
struct FileBrowseEndMessage
{
    int ErrorCode = 0;
    int FileCount = 0;
};

struct FileCountChangeMessage
{
    int FileCount = 0;
};

struct SelectFileItemChange
{
    int SelectItemCount = 0;
    FileViewItemList SelectItems;
};

struct FileOpModeChangeMessage
{
    EFileOpModeType FileOpModeNew{};
};

struct FileViewTypeChangeMessage
{
    EFileViewType ViewTypeNew{};
};

struct FileSortTypeChangeMessage
{
    BusinessLogic::FileManager::EFileListSortType SortTypeNew{};
};

struct FileViewRefreshMessage
{};

/// A file was clicked.
struct FilePreviewMessage
{
    QString Path;
};

struct CreateDirectoryMessage
{
    QString DirectoryName;
};

struct CreateDirectoryStartMessage
{};

struct CreateDirectoryEndMessage
{
    int ErrorCode = 0;
};

struct RenameFileMessage
{};

struct RenameFileStartMessage
{};

struct RenameFileEndMessage
{
    int ErrorCode = 0;
};

struct DeleteFileMessage
{};

struct DeleteFileStartMessage
{};

struct DeleteFileEndMessage
{
    QList<BusinessLogic::FileManager::FileOpResult> Results;
};

struct MoveFileMessage
{};

struct MoveFileStartMessage
{};

struct MoveFileEndMessage
{
    QList<BusinessLogic::FileManager::FileOpResult> Results;
};

struct DownloadFileMessage
{
    /// The local folder.
    QString DownloadPath;
    /// What was selected when the user asked, which can be a while ago; empty for what is selected now.
    FileViewItemList Items;
};

struct DownloadTaskAddStartMessage
{};

struct DownloadTaskAddEndMessage
{};

struct UploadFileMessage
{};

struct UploadTaskAddStartMessage
{};

struct UploadTaskAddEndMessage
{};

} // namespace KelpaNuve
