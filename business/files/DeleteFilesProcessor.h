#pragma once

#include "business/files/MoveFilesProcessor.h"

namespace BusinessLogic::FileManager {

/// Moves several cloud items to the recycle bin in one request.
class DeleteFilesProcessor final : public MoveFilesProcessor
{
public:
    QCoro::Task<QList<FileOpResult>> DeleteFiles() { return MoveFiles(); }

private:
    QString GetLoggerTag() const override { return "DeleteFilesProcessor"; }
    std::optional<QByteArray> GetListElement(const FileOpParam& item) const override
    {
        return ConvertJsonUtf8WithQuote(item.SourcePath);
    }
};

} // namespace BusinessLogic::FileManager
