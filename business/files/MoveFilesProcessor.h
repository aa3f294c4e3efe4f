#pragma once

#include "business/RetryBase.h"
#include "business/files/FileOp.h"

#include <QList>

#include <optional>

namespace BusinessLogic::FileManager {

struct FileOpItem
{
    int errNo = 0;
    /// The item's source path.
    QString path;

    static void JsonMembers(auto& self, auto member)
    {
        member("errno", self.errNo);
        member("path", self.path);
    }
};

struct MoveFilesResult : ResultBase
{
    QList<FileOpItem> info;
    qint64 requestId = 0;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("info", self.info);
        member("request_id", self.requestId);
    }
};

/// Moves several cloud items in one request. Renaming and deleting are variants of it.
class MoveFilesProcessor : public RetryBase
{
public:
    void Init(const QString& url, const QList<FileOpParam>& listFileOpParam);
    QCoro::Task<QList<FileOpResult>> MoveFiles();

private:
    QString GetRequestUrl() const override { return mUrl; }
    QString GetLoggerTag() const override { return "MoveFilesProcessor"; }
    QByteArray GetHttpPostContent() const override;
    /// The item's element of the JSON list in the body; nothing leaves it out.
    virtual std::optional<QByteArray> GetListElement(const FileOpParam& item) const;

    QList<FileOpResult> GetResult(const MoveFilesResult& result) const;

    QString mUrl;
    QList<FileOpParam> mListFileOpParam;
};

} // namespace BusinessLogic::FileManager
