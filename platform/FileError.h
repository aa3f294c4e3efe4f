#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>

namespace Platform {

/// A failed file operation, with the system's error number as its code.
class FileError : public std::system_error
{
public:
    FileError(int errorNumber, const QString& path);

    bool IsNotFound() const;
    bool IsAccessDenied() const;
    bool IsDiskFull() const;
    /// The path cannot name a file: too long, looping, or with a file where a folder must be.
    bool IsBadPath() const;
};

/// The path as the system takes it. One that holds a NUL would name another file, and is a bad path.
QByteArray NativePath(const QString& path);

} // namespace Platform
