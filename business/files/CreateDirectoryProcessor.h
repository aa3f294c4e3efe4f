#pragma once

#include "business/RetryBase.h"
#include "business/files/FileOp.h"

namespace BusinessLogic::FileManager {

struct CreateDirectoryResult : ResultBase
{
    qint64 fsId = 0;
    QString path;
    qint64 mtime = 0;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("fs_id", self.fsId);
        member("mtime", self.mtime);
        member("path", self.path);
    }
};

/// Creates a cloud folder. The service may give it another name than the one asked for.
class CreateDirectoryProcessor final : public RetryBase
{
public:
    void Init(const QString& url, const QString& serverPath);
    QCoro::Task<FileOpResult> CreateDirectory();

private:
    QString GetRequestUrl() const override { return mUrl; }
    QString GetLoggerTag() const override { return "CreateDirectoryProcessor"; }
    QByteArray GetHttpPostContent() const override;

    QString mUrl;
    QString mServerPath;
};

} // namespace BusinessLogic::FileManager
