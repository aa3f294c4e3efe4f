#pragma once

#include "business/ResultBase.h"
#include "business/files/FileListItem.h"

#include <QList>

namespace BusinessLogic::FileManager {

/// One page of a listing. Fewer entries than were asked for mean that the folder has no more.
template <typename Item>
struct ListResult : ResultBase
{
    QList<Item> fileList;
    qint64 requestId = 0;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("list", self.fileList);
        member("request_id", self.requestId);
    }
};

struct FolderListItem
{
    QString path;
    /// 1 when the folder has no sub-folder.
    int dirEmpty = 0;
    qint64 fsid = 0;

    static void JsonMembers(auto& self, auto member)
    {
        member("dir_empty", self.dirEmpty);
        member("fs_id", self.fsid);
        member("path", self.path);
    }
};

using FileListResult = ListResult<FileListItem>;
using FolderListResult = ListResult<FolderListItem>;

} // namespace BusinessLogic::FileManager
