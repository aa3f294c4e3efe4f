#pragma once
// The interface's one way to the cloud-file operations and to new transfer tasks, and the senders of the browse page's
// messages. The engines' results come back unchanged.

#include "app/models/FileViewItem.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "business/files/IBrowseEngine.h"
#include "platform/Messenger.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

namespace KelpaNuve::FileManagerUtility {

using BusinessLogic::FileManager::EFileListSortType;
using BusinessLogic::FileManager::FileListResult;
using BusinessLogic::FileManager::FileOpResult;

QCoro::Task<FileListResult> FetchFileList(QString folder, quint32 start, quint32 count, EFileListSortType order,
                                          bool descending);
QCoro::Task<FileOpResult> CreateDirectory(QString serverPath);
QCoro::Task<FileOpResult> RenameFile(QString sourcePath, QString newPath, bool isFolder);
QCoro::Task<QList<FileOpResult>> DeleteFiles(FileViewItemList items);
/// Every item keeps its name. Without a target nothing is sent and there are no results.
QCoro::Task<QList<FileOpResult>> MoveFiles(FileViewItemList items, QString targetFolder);

// These two need the user's databases: await IAppLogicCenter::WhenReady first.
void DownloadFiles(const FileViewItemList& items, const QString& localFolder);
void UploadFiles(const QStringList& files, const QString& serverFolder);

/// Whether a listed path names an entry directly inside the folder. One that ends in "", "." or ".." does not: an
/// operation on it would strike the folder or its parent.
bool IsEntryOf(const QString& folder, const QString& path);

/// Called with the message's fields in their order, it has reached every receiver when it returns.
template <typename Message>
inline constexpr auto SENDER = [](auto... fields) { Platform::Publish(Message{std::move(fields)...}); };

inline constexpr auto SendBrowseMessage = SENDER<FileBrowseMessage>;
inline constexpr auto SendFilePreviewMessage = SENDER<FilePreviewMessage>;
inline constexpr auto SendFileBrowseStartMessage = SENDER<FileBrowseStartMessage>;
inline constexpr auto SendFileBrowseEndMessage = SENDER<FileBrowseEndMessage>;
inline constexpr auto SendFileCountChangeMessage = SENDER<FileCountChangeMessage>;
inline constexpr auto SendCreateDirectoryMessage = SENDER<CreateDirectoryMessage>;
inline constexpr auto SendCreateDirectoryStartMessage = SENDER<CreateDirectoryStartMessage>;
inline constexpr auto SendCreateDirectoryEndMessage = SENDER<CreateDirectoryEndMessage>;
inline constexpr auto SendRenameFileMessage = SENDER<RenameFileMessage>;
inline constexpr auto SendRenameFileStartMessage = SENDER<RenameFileStartMessage>;
inline constexpr auto SendRenameFileEndMessage = SENDER<RenameFileEndMessage>;
inline constexpr auto SendDeleteFileMessage = SENDER<DeleteFileMessage>;
inline constexpr auto SendDeleteFileStartMessage = SENDER<DeleteFileStartMessage>;
inline constexpr auto SendDeleteFileEndMessage = SENDER<DeleteFileEndMessage>;
inline constexpr auto SendMoveFileMessage = SENDER<MoveFileMessage>;
inline constexpr auto SendMoveFileStartMessage = SENDER<MoveFileStartMessage>;
inline constexpr auto SendMoveFileEndMessage = SENDER<MoveFileEndMessage>;
inline constexpr auto SendDownloadFileMessage = SENDER<DownloadFileMessage>;
inline constexpr auto SendDownloadTaskAddStartMessage = SENDER<DownloadTaskAddStartMessage>;
inline constexpr auto SendDownloadTaskAddEndMessage = SENDER<DownloadTaskAddEndMessage>;
inline constexpr auto SendUploadFileMessage = SENDER<UploadFileMessage>;
inline constexpr auto SendUploadTaskAddStartMessage = SENDER<UploadTaskAddStartMessage>;
inline constexpr auto SendUploadTaskAddEndMessage = SENDER<UploadTaskAddEndMessage>;

} // namespace KelpaNuve::FileManagerUtility
