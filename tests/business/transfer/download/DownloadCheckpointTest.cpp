/*
 * Feeds a checkpoint with content in blocks of various lengths and compares its state with one
 * computed through gzip. The state covers 10-byte slices that end at 1024, 2048, 4096 and so on,
 * plus the 10 bytes before the resume point. A stored state is then checked against a file, where
 * it must accept intact content and refuse damage in a covered place.
 */
#include "business/transfer/download/DownloadCheckpoint.h"

#include "tests/support/PlatformFixture.h"

#include <QtEndian>

#include <limits>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace Testing;

// The 20000 bytes of content reach beyond the bound at 16384, the highest one used in the expected
// states.
class DownloadCheckpointTest : public PlatformFixture
{
protected:
    /// Feeds the content from `offset` on in blocks of these lengths.
    DownloadCheckpoint Fed(const QList<qint64>& lengths, DownloadCheckpoint checkpoint = {}, qint64 offset = 0) const
    {
        // The offset moves on by each length, so the blocks join without gaps.
        for (const qint64 length : lengths) {
            checkpoint.Advance(offset, mContent.mid(offset, length));
            offset += length;
        }
        return checkpoint;
    }

    /// The checksums come from gzip, whose output ends with the CRC-32 and the length of its input.
    DownloadState Expected(qint64 lastBound, qint64 resumePoint) const
    {
        const auto crc = [](const QByteArray& bytes) {
            // The last eight bytes are two little-endian numbers, and the read takes the first
            // four, the CRC-32.
            return qFromLittleEndian<qint32>(RunTool("gzip -c", bytes).right(8).constData());
        };
        QByteArray slices;
        // For a last bound of 4096 this joins bytes 1014-1023, 2038-2047 and 4086-4095.
        for (qint64 bound = 1024; bound <= lastBound; bound *= 2)
            slices += mContent.mid(bound - 10, 10);
        return {lastBound, crc(slices), resumePoint, crc(slices + mContent.mid(resumePoint - 10, 10))};
    }

    bool Verifies(DownloadCheckpoint& checkpoint, const QByteArray& fileContent) const
    {
        WriteFile(PathOf("part"), fileContent);
        const auto file = std::make_shared<Platform::File>(PathOf("part"), Platform::File::Mode::Read);
        return Await(checkpoint.VerfiyLocalCacheFile(file, "/a", "a"));
    }

    const QByteArray mContent = RandomBytes(20'000);
};

TEST_F(DownloadCheckpointTest, CoversTheSlicesHoweverTheBlocksAreCut)
{
    // In the fourth case the blocks end at 1016, 1017, 1020, 1022 and 5000, so the first slice
    // arrives in several parts. With 1023 bytes no bound is reached and the state stays empty.
    const std::pair<QList<qint64>, DownloadState> cases[] = {
        {{1023}, {}},
        {{1024}, Expected(1024, 1024)},
        {{16384}, Expected(16384, 16384)},
        {{1016, 1, 3, 2, 3978}, Expected(4096, 5000)},
        {{2040, 12}, Expected(2048, 2052)},
        // A short block moves nothing, even when it completes a slice.
        {{1500, 9}, Expected(1024, 1500)},
        {{2045, 5}, Expected(1024, 2045)},
    };
    for (const auto& [lengths, state] : cases)
        EXPECT_EQ(Fed(lengths).State(), state) << testing::PrintToString(lengths);
}

TEST_F(DownloadCheckpointTest, GoesOnFromAResumePointInsideASlice)
{
    // The slice 2038-2047 is split at 2044. Its first six bytes are only in the file, so the check
    // has to run before the checkpoint can go on.
    DownloadCheckpoint resumed(Expected(1024, 2044));
    ASSERT_TRUE(Verifies(resumed, mContent.left(2044)));

    EXPECT_EQ(Fed({2956}, resumed, 2044).State(), Expected(4096, 5000));
}

TEST_F(DownloadCheckpointTest, RefusesAFileThatIsShorterOrChangedInASlice)
{
    DownloadCheckpoint checkpoint(Expected(4096, 5000));
    EXPECT_TRUE(Verifies(checkpoint, mContent.left(5000)));
    // Bytes after the resume point do not count, so a longer file passes.
    EXPECT_TRUE(Verifies(checkpoint, mContent));

    for (const qsizetype size : {0, 4095, 4999})
        EXPECT_FALSE(Verifies(checkpoint, mContent.left(size))) << size;
    // These are first, last or inner bytes of covered places: the slices up to 1024, 2048 and
    // 4096, and the ten bytes before 5000.
    for (const qsizetype offset : {1014, 1023, 2040, 4095, 4990, 4999}) {
        QByteArray changed = mContent;
        changed[offset] = static_cast<char>(~changed[offset]);
        EXPECT_FALSE(Verifies(checkpoint, changed)) << offset;
    }
}

TEST_F(DownloadCheckpointTest, ClearsStoredNumbersThatDoNotFitTogether)
{
    constexpr qint64 MAX = std::numeric_limits<qint64>::max();
    // For 5000 the only fitting bound is 4096, the last one not above it: 2048 is too low and 8192
    // too high. The largest values must not overflow when bounds are doubled.
    const std::pair<qint64, qint64> cases[] = {{2048, 5000}, {8192, 5000}, {1024, 0},  {-4096, 5000},
                                               {0, -1},      {MAX, MAX},   {1024, MAX}};
    for (const auto& [bound, resumePoint] : cases)
        EXPECT_EQ(DownloadCheckpoint({bound, 1, resumePoint, 2}).State(), DownloadState()) << bound << resumePoint;
    EXPECT_EQ(DownloadCheckpoint({4096, 1, 5000, 2}).ResumePoint(), 5000);
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
