/*
 * Reads, writes, tests and removes small scrambled files for the statistics code. Every public
 * operation passes a piece of work to OnFile, which builds the path, runs the work on the single
 * worker thread and turns an exception into a logged default result. Text is scrambled on the way
 * out and again on the way in, which restores it.
 */
#include "common/statistics/StatFile.h"

#include "common/log/Logger.h"
#include "common/utility/Scramble.h"
#include "common/utility/Text.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/PrivateStorage.h"

namespace CommonLib::Statistics {
namespace {

using namespace Platform;
using Utility::IsBlank;
using Utility::Scramble;

constexpr const char* TAG = "StatFile";

} // namespace

StatFile& StatFile::Instance()
{
    static StatFile instance;
    return instance;
}

// An empty file name yields Result(), that is false or an empty text, before the worker is
// involved.
template <typename Work, typename Result>
QCoro::Task<Result> StatFile::OnFile(QString dirName, QString fileName, const char* failureLine, Work work)
{
    if (fileName.isEmpty())
        co_return Result();
    try {
        const QString path =
            PrivateStorage::PathOf(dirName.isEmpty() ? fileName : Format("{0}/{1}", dirName, fileName));
        // Awaiting here keeps `path` and `work`, which the lambda takes by reference, alive until
        // the worker is done, and lets the catch below see what the work throws.
        co_return co_await mWorker.Run([&] { return work(path); });
    } catch (const std::exception& failure) {
        Logger::E(TAG, Format(failureLine, failure.what()));
        co_return Result();
    }
}

QCoro::Task<bool> StatFile::WriteJSONToFile(QString dirName, QString fileName, QString text)
{
    if (IsBlank(fileName) || IsBlank(text))
        co_return false;
    // The lambda refers to `text` in this coroutine's frame, so the task must be awaited here and
    // not just returned.
    co_return co_await OnFile(dirName, fileName, "WriteJSONToFile exception {0}", [&](const QString& path) {
        // Drops the last part of the path: "a/b/c" gives "a/b".
        FileSystem::CreateDirectories(path.section('/', 0, -2));
        FileSystem::WriteAll(path, Scramble(text.toUtf8()));
        return true;
    });
}

QCoro::Task<QString> StatFile::ReadFromFile(QString dirName, QString fileName)
{
    return OnFile(dirName, fileName, "ReadFromFile exception occured : {0}", [](const QString& path) {
        // A file that does not exist reads as an empty text and is not logged as a failure.
        return FileSystem::Exists(path) ? QString::fromUtf8(Scramble(FileSystem::ReadAll(path))) : QString();
    });
}

QCoro::Task<bool> StatFile::RemoveFile(QString dirName, QString fileName)
{
    return OnFile(dirName, fileName, "RemoveFile exception {0}", [](const QString& path) {
        FileSystem::Remove(path);
        return true;
    });
}

QCoro::Task<bool> StatFile::IsFileExists(QString dirName, QString fileName)
{
    if (fileName.isEmpty())
        Logger::D(TAG, "IsFileExists.fileName is null.");
    return OnFile(dirName, fileName, "isExists exception {0}", &FileSystem::Exists);
}

} // namespace CommonLib::Statistics
