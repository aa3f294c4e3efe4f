#pragma once

#include "platform/File.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// An upload's open file, in the version that it had when it was opened. Copies share the file.
class UploadSource
{
public:
    /// Fails with Platform::FileError.
    static QCoro::Task<UploadSource> Open(QString localPath);

    qint64 Size() const { return mInfo.size; }
    qint64 ModifyTicks() const;

    /// Whether the buffer could be filled with that version's bytes, which it cannot once the file has been written
    /// to. It blocks, and throws Platform::FileError.
    bool ReadBytesFromStream(qint64 offset, std::span<char> buffer) const;
    /// The MD5 of so many of that version's bytes from the offset on, or nothing once the file has been written to. It
    /// blocks, and throws Platform::FileError.
    std::optional<QString> Md5Of(qint64 offset, qint64 count) const;

private:
    UploadSource(std::shared_ptr<Platform::File> file, const Platform::FileInfo& info)
        : mRandomAccessStream(std::move(file)), mInfo(info)
    {}

    std::shared_ptr<Platform::File> mRandomAccessStream;
    Platform::FileInfo mInfo;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
