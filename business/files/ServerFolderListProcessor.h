#pragma once

#include "business/files/FileListResult.h"
#include "business/files/ServerListProcessor.h"

namespace BusinessLogic::FileManager::FileList {

/// Asks for one page of a folder's sub-folders. Their order is part of the address.
class ServerFolderListProcessor final : public ServerListProcessor
{
public:
    QCoro::Task<FolderListResult> FetchFolderList() { return DoPostRequest<FolderListResult>(); }

private:
    QString GetLoggerTag() const override { return "ServerFolderListProcessor"; }
};

} // namespace BusinessLogic::FileManager::FileList
