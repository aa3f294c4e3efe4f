#include "business/files/BrowseEngine.h"

#include "business/MakeRequest.h"
#include "business/config/AppConfig.h"
#include "business/files/CreateDirectoryProcessor.h"
#include "business/files/DeleteFilesProcessor.h"
#include "business/files/MoveFilesProcessor.h"
#include "business/files/RenameFilesProcessor.h"
#include "business/files/ServerFileListProcessor.h"
#include "business/files/ServerFolderListProcessor.h"

namespace BusinessLogic::FileManager {

using namespace FileList;

QCoro::Task<FileListResult> BrowseEngine::FetchFileList(const QString& papaDir, quint32 startIndex, quint32 count,
                                                        EFileListSortType sortType, bool sortDesc)
{
    return MakeRequest<ServerFileListProcessor>(AppConfig::FileListUrl(), papaDir, startIndex, count, sortType,
                                                sortDesc)
        ->FetchFileList();
}

QCoro::Task<FolderListResult> BrowseEngine::FetchFolderList(const QString& papaDir, quint32 startIndex, quint32 count)
{
    return MakeRequest<ServerFolderListProcessor>(AppConfig::FolderListUrl(), papaDir, startIndex, count)
        ->FetchFolderList();
}

QCoro::Task<FileOpResult> BrowseEngine::CreateDirectory(const QString& serverPath)
{
    return MakeRequest<CreateDirectoryProcessor>(AppConfig::CommitUrl(), serverPath)->CreateDirectory();
}

QCoro::Task<QList<FileOpResult>> BrowseEngine::RenameFiles(const QList<FileOpParam>& renameParam)
{
    return MakeRequest<RenameFilesProcessor>(AppConfig::RenameFilesUrl(), renameParam)->RenameFiles();
}

QCoro::Task<QList<FileOpResult>> BrowseEngine::MoveFiles(const QList<FileOpParam>& moveParam)
{
    return MakeRequest<MoveFilesProcessor>(AppConfig::MoveFilesUrl(), moveParam)->MoveFiles();
}

QCoro::Task<QList<FileOpResult>> BrowseEngine::DeleteFiles(const QList<FileOpParam>& deleteParam)
{
    return MakeRequest<DeleteFilesProcessor>(AppConfig::DeleteFilesUrl(), deleteParam)->DeleteFiles();
}

} // namespace BusinessLogic::FileManager
