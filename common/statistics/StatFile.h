#pragma once

#include "platform/WorkerPool.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace CommonLib::Statistics {

/// Small scrambled text files in private storage; an empty directory name means its top. Operations take effect in the
/// order of the calls, awaited or not. A failure is logged and reads as false or as an empty text.
class StatFile
{
public:
    static StatFile& Instance();

    QCoro::Task<bool> WriteJSONToFile(QString dirName, QString fileName, QString text);
    QCoro::Task<QString> ReadFromFile(QString dirName, QString fileName);
    /// True also when there was no such file.
    QCoro::Task<bool> RemoveFile(QString dirName, QString fileName);
    QCoro::Task<bool> IsFileExists(QString dirName, QString fileName);

private:
    StatFile() = default;

    template <typename Work, typename Result = std::invoke_result_t<Work, QString>>
    QCoro::Task<Result> OnFile(QString dirName, QString fileName, const char* failureLine, Work work);

    Platform::WorkerPool mWorker{1};
};

} // namespace CommonLib::Statistics
