#include "devservice/support/File.h"

#include "devservice/support/Crypto.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace DevService {

File::File(const std::filesystem::path& path, Mode mode)
    : mName(path.string()),
      mDescriptor(
          Checked(::open(mName.c_str(), O_CLOEXEC | (mode == Mode::Read ? O_RDONLY : O_RDWR | O_CREAT), 0600), mName))
{}

void File::Replace(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path draft = path.string() + ".new";
    std::filesystem::remove(draft);
    File(draft, Mode::Write).WriteAt(0, bytes);
    std::filesystem::rename(draft, path);
}

std::int64_t File::Size() const
{
    struct stat status = {};
    Checked(::fstat(mDescriptor.Get(), &status), mName);
    return status.st_size;
}

void File::ReadAt(std::int64_t offset, std::span<char> buffer) const
{
    while (!buffer.empty()) {
        const ssize_t count = Checked(::pread(mDescriptor.Get(), buffer.data(), buffer.size(), offset), mName);
        if (count == 0)
            throw std::runtime_error(mName + " is shorter than expected");
        buffer = buffer.subspan(count);
        offset += count;
    }
}

std::string File::Read(std::int64_t limit) const
{
    std::string bytes(std::min(limit, Size()), '\0');
    ReadAt(0, bytes);
    return bytes;
}

void File::ForEachPiece(const std::function<void(std::string_view)>& take) const
{
    constexpr std::int64_t PIECE_SIZE = 256 << 10;
    const std::int64_t size = Size();
    std::string piece;
    for (std::int64_t offset = 0; offset < size; offset += PIECE_SIZE) {
        piece.resize(std::min(PIECE_SIZE, size - offset));
        ReadAt(offset, piece);
        take(piece);
    }
}

std::string File::Md5() const
{
    Digest digest;
    ForEachPiece([&](std::string_view piece) { digest.Add(piece); });
    return digest.Finish();
}

void File::WriteAt(std::int64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = Checked(::pwrite(mDescriptor.Get(), bytes.data(), bytes.size(), offset), mName);
        bytes.remove_prefix(count);
        offset += count;
    }
}

bool File::TryLock()
{
    return ::flock(mDescriptor.Get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace DevService
