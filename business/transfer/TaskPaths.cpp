#include "business/transfer/TaskPaths.h"

#include "business/config/AppConfig.h"
#include "platform/Crypto.h"
#include "platform/FileSystem.h"

namespace BusinessLogic::FileTransfer {
namespace {

using namespace Platform;

// 64 bits: two names that differ only beyond the cut would have to meet by chance.
constexpr qsizetype DIGEST_LENGTH = 16;

const QString& Suffix()
{
    static const QString suffix = AppConfig::DownloadCacheFileSurfix();
    return suffix;
}

qsizetype RoomBeforeSuffix()
{
    return FileSystem::MAX_NAME_SIZE - FileSystem::NativeSize(Suffix());
}

QStringView NameViewOf(const QString& path)
{
    return QStringView(path).sliced(path.lastIndexOf('/') + 1);
}

bool HasRoomForSuffix(QStringView name)
{
    // No character takes more than 3 bytes for each of its UTF-16 units, so most names need not be measured.
    return name.size() * 3 <= RoomBeforeSuffix() || FileSystem::NativeSize(name) <= RoomBeforeSuffix();
}

} // namespace

QString CachePathOf(const QString& localPath)
{
    const QStringView name = NameViewOf(localPath);
    if (HasRoomForSuffix(name) || FileSystem::NativeSize(name) > FileSystem::MAX_NAME_SIZE)
        return localPath + Suffix();

    const QString digest = Md5Hex(name.toUtf8()).left(DIGEST_LENGTH);
    const QString kept = FileSystem::CutToNativeSize(name, RoomBeforeSuffix() - 1 - DIGEST_LENGTH);
    return localPath.chopped(name.size()) + kept + '~' + digest + Suffix();
}

} // namespace BusinessLogic::FileTransfer
