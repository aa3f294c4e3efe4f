/*
 * Reads an upload's file while making sure that it is still the version that was opened. Open
 * records the size and modification time, ReadBytesFromStream compares them after each read, and
 * Md5Of hashes a range through it.
 */
#include "business/transfer/upload/UploadSource.h"

#include "business/Utility.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/WorkerPool.h"

#include <QByteArray>

#include <algorithm>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

using namespace Platform;

namespace {

constexpr qint64 READ_SIZE = 256 * 1024;

} // namespace

QCoro::Task<UploadSource> UploadSource::Open(QString localPath)
{
    const std::shared_ptr<File> file = co_await Common::Utility::OpenFutureAccessFile(std::move(localPath));
    co_return UploadSource(file, co_await InBackground([file] { return file->Info(); }));
}

qint64 UploadSource::ModifyTicks() const
{
    return (UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(mInfo.modified.time_since_epoch())).count();
}

bool UploadSource::ReadBytesFromStream(qint64 offset, std::span<char> buffer) const
{
    // A short read means that the file ends before the range does, so it has been cut since.
    if (mRandomAccessStream->ReadAt(offset, buffer) < std::ssize(buffer))
        return false;
    // Looked at after the read, so that a write during the read shows too.
    const FileInfo now = mRandomAccessStream->Info();
    return now.size == mInfo.size && now.modified == mInfo.modified;
}

std::optional<QString> UploadSource::Md5Of(qint64 offset, qint64 count) const
{
    QByteArray buffer(std::min(READ_SIZE, count), Qt::Uninitialized);
    Md5 md5;
    // A range of 600 KiB is read as 256, 256 and 88 KiB. The position advances by the size just
    // read, and a count of zero yields the MD5 of no bytes.
    for (qint64 position = offset; position < offset + count; position += buffer.size()) {
        buffer.resize(std::min(READ_SIZE, offset + count - position));
        if (!ReadBytesFromStream(position, buffer))
            return std::nullopt;
        md5.Add(buffer);
    }
    return md5.Finish();
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
