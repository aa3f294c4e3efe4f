#pragma once

#include "business/files/IBrowseEngine.h"

namespace BusinessLogic::FileManager {

/// Makes one request for each call and keeps nothing between calls.
class BrowseEngine final : public IBrowseEngine
{
public:
    QCoro::Task<FileListResult> FetchFileList(const QString& papaDir, quint32 startIndex, quint32 count,
                                              EFileListSortType sortType, bool sortDesc) override;
    QCoro::Task<FolderListResult> FetchFolderList(const QString& papaDir, quint32 startIndex, quint32 count) override;
    QCoro::Task<FileOpResult> CreateDirectory(const QString& serverPath) override;
    QCoro::Task<QList<FileOpResult>> RenameFiles(const QList<FileOpParam>& renameParam) override;
    QCoro::Task<QList<FileOpResult>> MoveFiles(const QList<FileOpParam>& moveParam) override;
    QCoro::Task<QList<FileOpResult>> DeleteFiles(const QList<FileOpParam>& deleteParam) override;
};

} // namespace BusinessLogic::FileManager
