#include "business/transfer/upload/PieceHandoff.h"

#include "platform/WorkerPool.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

/// Enough to ride out the moments when one side is slower than the other.
constexpr qint64 RING_LENGTH = 8;

} // namespace

void BlockChecksums::Add(QByteArrayView piece)
{
    mPosition += piece.size();
    mCrc.SlurpBlock(piece, 0, piece.size());
    mBlock.Add(piece);
    if (mPosition <= mLayout.sliceSize)
        mSlice.Add(piece);

    if (mPosition == mLayout.sliceSize)
        mSliceMd5 = mSlice.Finish();
    if (mPosition % mLayout.blockUnitSize == 0 || mPosition == mLayout.totalSize)
        mBlockMd5List.append(mBlock.Finish());
}

QString BlockChecksums::Crc32() const
{
    return QString::number(static_cast<quint32>(mCrc.Crc32Result()));
}

/// What the reader and the worker share. Piece n lives in buffer n modulo their count from when it is published until
/// it is hashed; whoever sets `hashing` owns the checksums until it clears it again.
struct PieceHandoff::Ring
{
    /// Aligned to a page: the system copies a file's bytes far more slowly into a buffer that starts a few bytes past
    /// a cache line, as a block of the heap does.
    struct alignas(4096) Buffer
    {
        std::array<char, PIECE_SIZE> bytes;
    };

    Ring(qsizetype bufferCount, const BlockChecksums::Layout& layout)
        : buffers(bufferCount), counts(bufferCount), checksums(layout)
    {}

    qsizetype SlotOf(qint64 piece) const { return static_cast<qsizetype>(piece % std::ssize(buffers)); }
    bool IsFull() const { return published - hashed == std::ssize(buffers); }
    /// When the worker has nothing more to do.
    bool IsOver() const { return closed || failure || (allPublished && hashed == published); }
    bool CanHash() const { return !hashing && hashed < published; }

    void ThrowFailure() const
    {
        if (failure)
            std::rethrow_exception(failure);
    }

    /// Hashes the oldest piece that is not hashed yet, without the lock meanwhile.
    void HashOne(std::unique_lock<std::mutex>& held)
    {
        hashing = true;
        const qsizetype slot = SlotOf(hashed);
        const QByteArrayView piece(buffers[slot].bytes.data(), counts[slot]);
        held.unlock();
        std::exception_ptr error;
        try {
            checksums.Add(piece);
        } catch (...) {
            error = std::current_exception();
        }
        held.lock();
        hashing = false;
        if (error)
            failure = error;
        else
            ++hashed;
        changed.notify_all();
    }

    /// The worker's part.
    void Serve()
    {
        std::unique_lock held(lock);
        for (;;) {
            changed.wait(held, [this] { return IsOver() || CanHash(); });
            if (IsOver())
                return;
            HashOne(held);
        }
    }

    /// Lets the worker go and releases the buffers, once nobody hashes.
    void Close(std::unique_lock<std::mutex>& held)
    {
        closed = true;
        changed.notify_all();
        changed.wait(held, [this] { return !hashing; });
        buffers = {};
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Buffer> buffers;
    std::vector<qint64> counts;
    qint64 published = 0;
    qint64 hashed = 0;
    bool hashing = false;
    bool allPublished = false;
    bool closed = false;
    std::exception_ptr failure;
    BlockChecksums checksums;
};

PieceHandoff::PieceHandoff(Platform::WorkerPool& pool, const BlockChecksums::Layout& layout)
{
    const qint64 pieceCount = std::max<qint64>(1, (layout.totalSize + PIECE_SIZE - 1) / PIECE_SIZE);
    mRing = std::make_shared<Ring>(std::min(RING_LENGTH, pieceCount), layout);
    pool.Enqueue([ring = mRing] { ring->Serve(); });
}

PieceHandoff::~PieceHandoff()
{
    std::unique_lock held(mRing->lock);
    if (!mRing->closed)
        mRing->Close(held);
}

std::span<char> PieceHandoff::NextBuffer()
{
    Ring& ring = *mRing;
    std::unique_lock held(ring.lock);
    for (ring.ThrowFailure(); ring.IsFull(); ring.ThrowFailure()) {
        if (ring.hashing)
            ring.changed.wait(held);
        else
            ring.HashOne(held);
    }
    return ring.buffers[ring.SlotOf(ring.published)].bytes;
}

void PieceHandoff::Publish(qint64 count)
{
    Ring& ring = *mRing;
    const std::scoped_lock held(ring.lock);
    ring.counts[ring.SlotOf(ring.published)] = count;
    ++ring.published;
    ring.changed.notify_all();
}

BlockChecksums PieceHandoff::Finish()
{
    Ring& ring = *mRing;
    std::unique_lock held(ring.lock);
    ring.allPublished = true;
    ring.changed.notify_all();
    for (ring.ThrowFailure(); ring.hashed < ring.published; ring.ThrowFailure()) {
        if (ring.hashing)
            ring.changed.wait(held);
        else
            ring.HashOne(held);
    }
    BlockChecksums checksums = std::move(ring.checksums);
    ring.Close(held);
    return checksums;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
