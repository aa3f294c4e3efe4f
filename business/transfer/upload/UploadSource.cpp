#include "business/transfer/upload/UploadSource.h"

#include "business/Utility.h"
#include "platform/Clock.h"
#include "platform/WorkerPool.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

using namespace Platform;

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
    if (mRandomAccessStream->ReadAt(offset, buffer) < std::ssize(buffer))
        return false;
    // Looked at after the read, so that a write during the read shows too.
    const FileInfo now = mRandomAccessStream->Info();
    return now.size == mInfo.size && now.modified == mInfo.modified;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
