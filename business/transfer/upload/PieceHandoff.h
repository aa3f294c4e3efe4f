#pragma once

#include "common/utility/CRC32.h"
#include "platform/Crypto.h"

#include <QStringList>

#include <memory>
#include <span>

namespace Platform {
class WorkerPool;
}

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// The checksums of an upload besides its whole MD5: the MD5 of each block and of the leading slice, and the CRC-32.
/// They are fed the file's pieces in order.
class BlockChecksums
{
public:
    struct Layout
    {
        qint64 totalSize = 0;
        qint64 blockUnitSize = 0;
        qint64 sliceSize = 0;
    };

    explicit BlockChecksums(const Layout& layout) : mLayout(layout) {}

    void Add(QByteArrayView piece);

    /// Empty until the leading slice is complete.
    QString SliceMd5() const { return mSliceMd5; }
    QStringList BlockMd5List() const { return mBlockMd5List; }
    /// As an unsigned decimal number.
    QString Crc32() const;

private:
    Layout mLayout;
    qint64 mPosition = 0;
    CommonLib::Utility::CRC32 mCrc;
    Platform::Md5 mBlock;
    Platform::Md5 mSlice;
    QString mSliceMd5;
    QStringList mBlockMd5List;
};

/// Hands the pieces of a file, as one thread reads them, to the block checksums on a worker of the pool, so that the
/// reader can hash them in another way at the same time. A piece is read once, into a ring of a few buffers, and its
/// buffer is not reused before the worker is done with it.
///
/// The reader does the worker's share itself whenever the ring is full and the worker is not hashing, which is how a
/// pool with no thread to spare still gets to the end. Only the reader calls the members.
class PieceHandoff
{
public:
    static constexpr qint64 PIECE_SIZE = 256 * 1024;

    PieceHandoff(Platform::WorkerPool& pool, const BlockChecksums::Layout& layout);
    /// Without Finish, the worker stops after the piece in hand, and this waits for it.
    ~PieceHandoff();

    PieceHandoff(const PieceHandoff&) = delete;
    PieceHandoff& operator=(const PieceHandoff&) = delete;

    /// A buffer of PIECE_SIZE bytes for the next piece, once one is free. It stays valid until the next call.
    std::span<char> NextBuffer();
    /// Hands over the first `count` bytes of that buffer.
    void Publish(qint64 count);
    /// The checksums of every piece handed over, once they are all hashed. A failure of the hashing is thrown here or
    /// by NextBuffer.
    BlockChecksums Finish();

private:
    struct Ring;

    std::shared_ptr<Ring> mRing;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
