#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {
namespace {

template <typename SystemCall>
auto Checked(const QString& path, SystemCall call)
{
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw FileError(errno, path);
    }
}

int OpenRegularFile(const QString& path, File::Mode mode)
{
    // Without O_NONBLOCK, opening a named pipe would hang before it can be refused.
    const int flags = O_CLOEXEC | O_NONBLOCK | (mode == File::Mode::Read ? O_RDONLY : O_RDWR | O_CREAT | O_NOFOLLOW);
    const QByteArray name = NativePath(path);
    const int descriptor = Checked(path, [&] { return ::open(name.constData(), flags, 0666); });

    struct stat status{};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileError(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, path);
    }
    return descriptor;
}

} // namespace

FileInfo FileInfo::From(const struct stat& status)
{
    const auto modified =
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return {.size = status.st_size,
            .modified = std::chrono::system_clock::time_point(modified),
            .isDirectory = S_ISDIR(status.st_mode)};
}

File::File(QString path, Mode mode) : mPath(std::move(path)), mDescriptor(OpenRegularFile(mPath, mode)) {}

File::~File()
{
    ::close(mDescriptor);
}

FileInfo File::Info() const
{
    return FileInfo::From(Status());
}

bool File::IsStillAtPath() const
{
    const struct stat own = Status();
    struct stat named{};
    return ::stat(NativePath(mPath).constData(), &named) == 0 && named.st_dev == own.st_dev &&
           named.st_ino == own.st_ino;
}

qint64 File::ReadAt(qint64 offset, std::span<char> buffer) const
{
    qint64 done = 0;
    while (done < std::ssize(buffer)) {
        const qint64 count = Checked(
            mPath, [&] { return ::pread(mDescriptor, buffer.data() + done, buffer.size() - done, offset + done); });
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

QByteArray File::ReadAt(qint64 offset, qint64 count) const
{
    QByteArray bytes(count, Qt::Uninitialized);
    bytes.truncate(ReadAt(offset, std::span(bytes.data(), bytes.size())));
    return bytes;
}

void File::WriteAt(qint64 offset, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 count = Checked(mPath, [&] { return ::pwrite(mDescriptor, bytes.data(), bytes.size(), offset); });
        bytes = bytes.sliced(count);
        offset += count;
    }
}

void File::Truncate(qint64 size)
{
    Checked(mPath, [&] { return ::ftruncate(mDescriptor, size); });
}

void File::StartWriteBack(qint64 offset, qint64 count)
{
    // Only a hint: whatever goes wrong, Sync reports it.
    ::sync_file_range(mDescriptor, offset, count, SYNC_FILE_RANGE_WRITE);
}

void File::Sync()
{
    Checked(mPath, [&] { return ::fdatasync(mDescriptor); });
}

struct stat File::Status() const
{
    struct stat status{};
    Checked(mPath, [&] { return ::fstat(mDescriptor, &status); });
    return status;
}

} // namespace Platform
