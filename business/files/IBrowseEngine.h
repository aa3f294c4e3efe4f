#pragma once

#include "business/files/EFileListSortType.h"
#include "business/files/FileListResult.h"
#include "business/files/FileOp.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace BusinessLogic::FileManager {

/// Lists and changes the cloud file tree. Failures are error numbers in the results, except that the call itself throws
/// std::invalid_argument for an empty path or a count of 0.
class IBrowseEngine
{
public:
    virtual ~IBrowseEngine() = default;

    virtual QCoro::Task<FileListResult> FetchFileList(const QString& papaDir, quint32 startIndex, quint32 count,
                                                      EFileListSortType sortType, bool sortDesc) = 0;
    virtual QCoro::Task<FolderListResult> FetchFolderList(const QString& papaDir, quint32 startIndex,
                                                          quint32 count) = 0;
    virtual QCoro::Task<FileOpResult> CreateDirectory(const QString& serverPath) = 0;

    /// Each yields one result for each parameter, in their order.
    virtual QCoro::Task<QList<FileOpResult>> RenameFiles(const QList<FileOpParam>& renameParam) = 0;
    virtual QCoro::Task<QList<FileOpResult>> MoveFiles(const QList<FileOpParam>& moveParam) = 0;
    virtual QCoro::Task<QList<FileOpResult>> DeleteFiles(const QList<FileOpParam>& deleteParam) = 0;
};

} // namespace BusinessLogic::FileManager
