#pragma once

#include <QString>

#include <optional>

namespace BusinessLogic::FileManager {

/// The known values of FileListItem::category.
enum ECategory {
    CATEGORY_MOV = 1,
    CATEGORY_MUS = 2,
    CATEGORY_PIC = 3,
    CATEGORY_DOC = 4,
    CATEGORY_APP = 5,
    CATEGORY_OTH = 6,
    CATEGORY_SEED = 7,
};

/// The addresses of a file's preview images.
struct Thumbnails
{
    QString icon;
    QString url1;
    QString url2;
    QString url3;

    static void JsonMembers(auto& self, auto member)
    {
        member("icon", self.icon);
        member("url1", self.url1);
        member("url2", self.url2);
        member("url3", self.url3);
    }
};

/// One cloud file or folder.
struct FileListItem
{
    QString path;
    QString md5;
    int isdir = 0;
    /// Seconds since 1970-01-01 UTC.
    qint64 mtime = 0;
    qint64 size = 0;
    int category = 0;
    qint64 fsid = 0;
    std::optional<Thumbnails> thumbs;

    static void JsonMembers(auto& self, auto member)
    {
        member("category", self.category);
        member("fs_id", self.fsid);
        member("isdir", self.isdir);
        member("md5", self.md5);
        member("path", self.path);
        member("server_mtime", self.mtime);
        member("size", self.size);
        member("thumbs", self.thumbs);
    }
};

} // namespace BusinessLogic::FileManager
