#pragma once

#include <QString>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// The cloud file that a rapid upload or a commit has created.
struct Info
{
    qint64 fsid = 0;
    /// Differs from the requested path when the service has renamed the file.
    QString path;
    QString md5;
    int isdir = 0;
    qint64 mtime = 0;
    qint64 size = 0;
    int category = 0;

    static void JsonMembers(auto& self, auto member)
    {
        member("category", self.category);
        member("fs_id", self.fsid);
        member("isdir", self.isdir);
        member("md5", self.md5);
        member("mtime", self.mtime);
        member("path", self.path);
        member("size", self.size);
    }
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
