#pragma once

#include "business/files/MoveFilesProcessor.h"

namespace BusinessLogic::FileManager {

/// Renames several cloud items in one request, which reads like a move within their folders.
class RenameFilesProcessor final : public MoveFilesProcessor
{
public:
    QCoro::Task<QList<FileOpResult>> RenameFiles() { return MoveFiles(); }

private:
    QString GetLoggerTag() const override { return "RenameFilesProcessor"; }
};

} // namespace BusinessLogic::FileManager
