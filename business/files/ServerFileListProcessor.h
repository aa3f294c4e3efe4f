#pragma once

#include "business/files/EFileListSortType.h"
#include "business/files/FileListResult.h"
#include "business/files/ServerListProcessor.h"

namespace BusinessLogic::FileManager::FileList {

/// Asks for one page of a folder's files and folders.
class ServerFileListProcessor final : public ServerListProcessor
{
public:
    void Init(const QString& url, const QString& papaDir, quint32 startIndex, quint32 count, EFileListSortType sortType,
              bool sortDesc);
    QCoro::Task<FileListResult> FetchFileList() { return DoPostRequest<FileListResult>(); }

private:
    QString GetLoggerTag() const override { return "ServerFileListProcessor"; }
    QByteArray GetHttpPostContent() const override;

    EFileListSortType mFileListSortType{};
    bool mSortDesc = true;
};

} // namespace BusinessLogic::FileManager::FileList
