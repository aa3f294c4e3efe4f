#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <span>

struct stat;

namespace Platform {

struct FileInfo
{
    qint64 size = 0;
    std::chrono::system_clock::time_point modified;
    bool isDirectory = false;

    static FileInfo From(const struct stat& status);
};

/// An open regular file, read and written at explicit offsets. Every call blocks and throws FileError, so the
/// interface thread makes them through InBackground.
class File
{
public:
    enum class Mode {
        Read,
        /// Creates the file when it is missing and keeps what it holds. Refuses a symbolic link.
        ReadWrite,
    };

    File(QString path, Mode mode);
    ~File();
    Q_DISABLE_COPY_MOVE(File)

    FileInfo Info() const;
    /// Whether the path that it was opened by still leads to this very file.
    bool IsStillAtPath() const;

    /// Fills the buffer, and returns fewer bytes only where the file ends.
    qint64 ReadAt(qint64 offset, std::span<char> buffer) const;
    QByteArray ReadAt(qint64 offset, qint64 count) const;

    void WriteAt(qint64 offset, QByteArrayView bytes);
    void Truncate(qint64 size);
    /// Asks the system to start bringing the range to the disk, which leaves less for Sync to wait for.
    void StartWriteBack(qint64 offset, qint64 count);
    /// Returns once the content is on the disk.
    void Sync();

private:
    struct stat Status() const;

    QString mPath;
    int mDescriptor;
};

} // namespace Platform
