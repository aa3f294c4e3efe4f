#include "business/Utility.h"

#include "business/NuveErrorCodeConstant.h"
#include "common/log/Logger.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <QHash>
#include <QUrl>

#include <limits>
#include <stdexcept>

namespace BusinessLogic::Common::Utility {

using namespace Platform;

namespace {

constexpr const char* DOWNLOWDCACHE_LOGTAG = "DownloadFileRandomAccessStreamCacheDictionary";
// Every paused or failed download leaves a file here, and a process may only have so many open.
constexpr qsizetype MAX_KEPT_STREAMS = 64;

QHash<QString, std::shared_ptr<File>> sDownloadFileRandomAccessStreamCacheDictionary;

std::optional<FileInfo> StatChild(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || !FileSystem::IsPlainName(name))
        return std::nullopt;
    return FileSystem::Stat(folder + '/' + name);
}

// A name that fits the folder keeps fitting with its number: the part before the number gives way.
QString NumberedName(const QString& base, int suffixNum, const QString& extension)
{
    if (suffixNum < 1)
        return base + extension;
    const QString ending = Format("({0})", suffixNum) + extension;
    const qsizetype room = FileSystem::MAX_NAME_SIZE - FileSystem::NativeSize(ending);
    if (room >= 0 && FileSystem::NativeSize(base) > room)
        return FileSystem::CutToNativeSize(base, room) + ending;
    return base + ending;
}

FileNewNameResult FindFreeName(const QString& folder, int suffixNum, const QString& fileName)
{
    const QString type = GetFileType(fileName);
    const QString extension = type.isEmpty() ? QString() : '.' + type;
    const QString base = fileName.chopped(extension.size());
    for (;;) {
        const QString candidate = NumberedName(base, suffixNum, extension);
        if (suffixNum >= std::numeric_limits<int>::max() - 1)
            return {candidate, std::numeric_limits<int>::max()};
        ++suffixNum;
        if (!FileSystem::Exists(folder + '/' + candidate))
            return {candidate, suffixNum};
    }
}

// Closing a deleted file frees its blocks, which takes the disk's time.
void CloseInBackground(std::shared_ptr<File> stream)
{
    if (stream)
        WorkerPool::Shared().Enqueue([closing = std::move(stream)]() mutable { closing.reset(); });
}

} // namespace

qint64 GetTimeStamp()
{
    return Clock::Current().UnixSeconds();
}

QByteArray UrlEncode(const QString& value)
{
    return value.toUtf8().toPercentEncoding(" !*()", "~").replace(' ', '+');
}

QString EscapeDataString(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QCoro::Task<bool> FileExist(QString folder, QString name)
{
    const std::optional<FileInfo> child = co_await InBackground([=] { return StatChild(folder, name); });
    co_return child && !child->isDirectory;
}

QCoro::Task<bool> DirectoryExist(QString folder, QString name)
{
    const std::optional<FileInfo> child = co_await InBackground([=] { return StatChild(folder, name); });
    co_return child && child->isDirectory;
}

QString GetFileType(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot > fileName.lastIndexOf('/') ? fileName.mid(dot + 1) : QString();
}

QCoro::Task<FileNewNameResult> GetNoncollisionPath(QString folder, int suffixNum, QString fileName)
{
    if (folder.isEmpty() || fileName.isEmpty())
        throw std::invalid_argument("The folder or the file name is empty.");
    co_return co_await InBackground([=] { return FindFreeName(folder, suffixNum, fileName); });
}

QCoro::Task<QByteArray> ReadBytesFromStream(std::shared_ptr<File> stream, qint64 offset, qint64 count)
{
    if (!stream || offset < 0 || count < 0)
        throw std::invalid_argument("There is no such range to read.");
    co_return co_await InBackground([=] { return stream->ReadAt(offset, count); });
}

void PutDownloadFileRandomAccessStream(const QString& path, std::shared_ptr<File> stream)
{
    if (path.isEmpty() || !stream)
        throw std::invalid_argument("The path or the stream is missing.");
    auto& kept = sDownloadFileRandomAccessStreamCacheDictionary;
    if (kept.contains(path)) {
        CommonLib::Logger::E(DOWNLOWDCACHE_LOGTAG, Format("path = {0} has duplicate value", path));
        DropDownloadFileRandomAccessStream(path);
    } else if (kept.size() >= MAX_KEPT_STREAMS) {
        DropDownloadFileRandomAccessStream(QString(kept.cbegin().key()));
    }
    kept[path] = std::move(stream);
}

QCoro::Task<std::shared_ptr<File>> FetchDownloadFileRandomAccessStream(QString path)
{
    if (path.isEmpty())
        throw std::invalid_argument("The path is empty.");
    co_return co_await InBackground([path, kept = sDownloadFileRandomAccessStreamCacheDictionary.take(path)]() mutable {
        if (kept && kept->IsStillAtPath())
            return kept;
        kept.reset();
        return std::make_shared<File>(path, File::Mode::ReadWrite);
    });
}

void DropDownloadFileRandomAccessStream(const QString& path)
{
    CloseInBackground(sDownloadFileRandomAccessStreamCacheDictionary.take(path));
}

QStringList KeptDownloadFileRandomAccessStreamPaths()
{
    return sDownloadFileRandomAccessStreamCacheDictionary.keys();
}

void DropAllDownloadFileRandomAccessStreams()
{
    for (const QString& path : sDownloadFileRandomAccessStreamCacheDictionary.keys())
        DropDownloadFileRandomAccessStream(path);
}

QCoro::Task<std::shared_ptr<File>> OpenFutureAccessFile(QString path)
{
    co_return co_await InBackground([path] { return std::make_shared<File>(path, File::Mode::Read); });
}

bool IsNeedDeleteCacheFile(int errorCode)
{
    using namespace NuveErrorCodeConstant;
    return errorCode == QOV_FILE_MODIFIED || errorCode == LOCAL_USER_CANCEL || errorCode == ILLEGAL_SERVER_RESPONSE;
}

} // namespace BusinessLogic::Common::Utility
