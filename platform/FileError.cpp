#include "platform/FileError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

namespace Platform {
namespace {

bool IsAnyOf(const FileError& failure, std::initializer_list<int> numbers)
{
    return std::ranges::find(numbers, failure.code().value()) != numbers.end();
}

} // namespace

FileError::FileError(int errorNumber, const QString& path)
    : std::system_error(errorNumber, std::generic_category(), path.toStdString())
{}

bool FileError::IsNotFound() const
{
    return IsAnyOf(*this, {ENOENT});
}

bool FileError::IsAccessDenied() const
{
    return IsAnyOf(*this, {EACCES, EPERM, EROFS});
}

bool FileError::IsDiskFull() const
{
    return IsAnyOf(*this, {ENOSPC, EDQUOT, EFBIG});
}

bool FileError::IsBadPath() const
{
    return IsAnyOf(*this, {ENAMETOOLONG, ENOTDIR, EISDIR, ELOOP, EINVAL, EILSEQ});
}

QByteArray NativePath(const QString& path)
{
    if (path.contains(QChar::Null))
        throw FileError(EINVAL, path);
    return QFile::encodeName(path);
}

} // namespace Platform
