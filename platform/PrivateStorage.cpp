#include "platform/PrivateStorage.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"

#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>

namespace Platform::PrivateStorage {
namespace {

constexpr int OWNER_ONLY = 0700;

QString sRoot;

} // namespace

void Open()
{
    sRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/KelpaNuve";
    FileSystem::CreateDirectories(sRoot, OWNER_ONLY);
    const QByteArray name = NativePath(sRoot);
    if (::chmod(name.constData(), OWNER_ONLY) != 0)
        throw FileError(errno, sRoot);
}

const QString& Root()
{
    if (sRoot.isEmpty())
        throw InvalidOperation("The private storage is not open.");
    return sRoot;
}

QString PathOf(const QString& relativePath)
{
    return Root() + '/' + relativePath;
}

} // namespace Platform::PrivateStorage
