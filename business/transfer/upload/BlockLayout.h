#pragma once

#include <QtGlobal>

#include <algorithm>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// Where a block lies in its file.
struct BlockInfo
{
    qint64 offset = 0;
    qint64 len = 0;
};

/// How a file is cut into blocks. An empty file has one, of no bytes.
struct BlockLayout
{
    static constexpr qint64 UNIT_BLOCK_SIZE = 4 * 1024 * 1024;
    static constexpr qint64 MAX_BLOCK_COUNT = 1024;

    qint64 fileSize = 0;
    qint64 blockSize = UNIT_BLOCK_SIZE;

    /// The smallest blocks of which the file needs no more than the service allows.
    static constexpr BlockLayout For(qint64 size)
    {
        BlockLayout layout{.fileSize = size};
        while (layout.Count() > MAX_BLOCK_COUNT)
            layout.blockSize *= 2;
        return layout;
    }

    constexpr qint64 Count() const { return fileSize > 0 ? (fileSize - 1) / blockSize + 1 : 1; }

    constexpr BlockInfo GetBlockInfo(int blockSequence) const
    {
        const qint64 offset = blockSequence * blockSize;
        return {offset, std::min(blockSize, fileSize - offset)};
    }
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
