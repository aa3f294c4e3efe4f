#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// One piece of a block.
using DataBlock = QByteArray;

/// Where a data channel gets the bytes that it posts.
class IUploadDataCache
{
public:
    virtual ~IUploadDataCache() = default;

    /// The next bytes of the block, from `offset` bytes into it; none when the file no longer holds them.
    virtual QCoro::Task<DataBlock> GetDataBlock(int blockSequence, qint64 offset) = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
