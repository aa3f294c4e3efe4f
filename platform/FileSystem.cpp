#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Platform::FileSystem {
namespace {

// Judges a system call for which a missing file is an answer rather than a failure.
bool WasFound(int result, const QString& path)
{
    if (result != 0 && errno != ENOENT)
        throw FileError(errno, path);
    return result == 0;
}

void RenameReplacing(const QString& from, const QString& to)
{
    const QByteArray source = NativePath(from);
    const QByteArray target = NativePath(to);
    if (std::rename(source.constData(), target.constData()) != 0)
        throw FileError(errno, to);
}

// The native form of a name is its UTF-8: a pair of surrogates takes 4 bytes, and an unpaired one becomes U+FFFD.
qsizetype CharacterSize(QStringView name, qsizetype at, qsizetype& units)
{
    const char16_t unit = name[at].unicode();
    units = 1;
    if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
        units = 2;
        return 4;
    }
    return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
}

} // namespace

std::optional<FileInfo> Stat(const QString& path)
{
    const QByteArray name = NativePath(path);
    struct stat status{};
    if (!WasFound(::stat(name.constData(), &status), path))
        return std::nullopt;
    return FileInfo::From(status);
}

bool Exists(const QString& path)
{
    const QByteArray name = NativePath(path);
    struct stat status{};
    return WasFound(::lstat(name.constData(), &status), path);
}

void CreateDirectories(const QString& path, int permissions)
{
    if (const std::optional<FileInfo> existing = Stat(path)) {
        if (!existing->isDirectory)
            throw FileError(ENOTDIR, path);
        return;
    }
    if (const qsizetype slash = path.lastIndexOf('/'); slash > 0)
        CreateDirectories(path.left(slash), permissions);
    const QByteArray name = NativePath(path);
    if (::mkdir(name.constData(), permissions) != 0 && errno != EEXIST)
        throw FileError(errno, path);
}

bool Remove(const QString& path)
{
    const QByteArray name = NativePath(path);
    return WasFound(::unlink(name.constData()), path);
}

void Rename(const QString& from, const QString& to)
{
    const QByteArray source = NativePath(from);
    const QByteArray target = NativePath(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        throw FileError(errno, to);

    // Some network and FUSE file systems cannot refuse a taken name themselves.
    if (Exists(to))
        throw FileError(EEXIST, to);
    RenameReplacing(from, to);
}

QByteArray ReadAll(const QString& path)
{
    const File file(path, File::Mode::Read);
    return file.ReadAt(0, file.Info().size);
}

void WriteAll(const QString& path, QByteArrayView content)
{
    const QString draftPath = path + ".new";
    File draft(draftPath, File::Mode::ReadWrite);
    draft.Truncate(0);
    draft.WriteAt(0, content);
    RenameReplacing(draftPath, path);
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar::Null);
}

qsizetype NativeSize(QStringView name)
{
    qsizetype size = 0;
    for (qsizetype at = 0, units = 0; at < name.size(); at += units)
        size += CharacterSize(name, at, units);
    return size;
}

QString CutToNativeSize(QStringView name, qsizetype size)
{
    qsizetype at = 0;
    for (qsizetype units = 0; at < name.size(); at += units) {
        size -= CharacterSize(name, at, units);
        if (size < 0)
            break;
    }
    return name.first(at).toString();
}

} // namespace Platform::FileSystem
