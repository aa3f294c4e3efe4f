/*
 * Hashes files with ComputeFileInfoProcessor and compares the results with md5sum and Python's
 * zlib. The passes run once with the shared pool free and once with a single free thread, so that
 * they must also work without a second worker. After a pass, whether it finished, was stopped or
 * met a shortened file, a probe makes sure that the pool has its four threads back.
 */
#include "business/transfer/upload/ComputeFileInfoProcessor.h"

#include "platform/File.h"
#include "platform/WorkerPool.h"
#include "tests/support/LogText.h"
#include "tests/support/PlatformFixture.h"

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Platform::File;
using Platform::WorkerPool;

constexpr qint64 KIB = 1024;
constexpr qint64 MIB = 1024 * KIB;
constexpr qint64 SLICE = 256 * KIB;
constexpr qint64 BLOCK = MIB;
constexpr qint64 CMD_ID = 7;
/// The shared pool's.
constexpr int THREAD_COUNT = 4;

QString Md5Of(const QByteArray& bytes)
{
    return RunTool("md5sum", bytes).left(32);
}

/// Holds all but one thread of the shared pool while it lives, so that a pass started meanwhile has no second worker.
class BusyPool
{
public:
    BusyPool()
    {
        // Starts at 1 to leave one thread free. The jobs hold copies of the shared future, so they
        // may still be waking up when this object is gone.
        for (int i = 1; i < THREAD_COUNT; ++i)
            WorkerPool::Shared().Enqueue([released = mReleased] { released.wait(); });
    }
    ~BusyPool() { mRelease.set_value(); }

    BusyPool(const BusyPool&) = delete;
    BusyPool& operator=(const BusyPool&) = delete;

private:
    std::promise<void> mRelease;
    // Needs mRelease to be constructed before it, so the order of the two members matters.
    std::shared_future<void> mReleased = mRelease.get_future().share();
};

class ComputeFileInfoProcessorTest : public PlatformFixture
{
protected:
    int Compute(bool busyPool, const std::function<void()>& meanwhile = [] {})
    {
        // Declared first and destroyed after the pass has been awaited, so the threads stay held
        // throughout it.
        std::optional<BusyPool> busy;
        if (busyPool)
            busy.emplace();
        mProcessor = std::make_unique<ComputeFileInfoProcessor>();
        mProcessor->Init(CMD_ID, Await(UploadSource::Open(mPath)), BLOCK, SLICE);
        QCoro::Task<int> pass = mProcessor->ComputeInfo();
        // Called once the pass has been started and before it is awaited, so it acts on a pass
        // under way.
        meanwhile();
        return Await(std::move(pass));
    }

    /// Fails when a thread of the pool is still held by the pass, which only a job that waits for ever would do.
    static void ExpectEveryThreadFree()
    {
        struct Count
        {
            std::atomic<int> started = 0;
            std::atomic<int> together = 0;
            std::atomic<int> ended = 0;
        };
        // Shared with the jobs, which could outlast this call if the wait below fails.
        const auto count = std::make_shared<Count>();
        for (int i = 0; i < THREAD_COUNT; ++i) {
            WorkerPool::Shared().Enqueue([count] {
                ++count->started;
                const auto deadline = std::chrono::steady_clock::now() + 10s;
                // Each job waits until the four have started, which takes four threads at once.
                // With one thread stuck, started stays at 3 until the deadline and together stays
                // below 4.
                while (count->started < THREAD_COUNT && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(1ms);
                if (count->started == THREAD_COUNT)
                    ++count->together;
                ++count->ended;
            });
        }
        WaitUntil([&] { return count->ended == THREAD_COUNT; });
        EXPECT_EQ(count->together, THREAD_COUNT);
    }

    /// A sparse file that takes a while to hash.
    void PutLargeFile() { File(mPath, File::Mode::ReadWrite).Truncate(1024 * MIB); }

    const QString mPath = PathOf("source");
    std::unique_ptr<ComputeFileInfoProcessor> mProcessor;
};

// Pieces hashed out of turn, or a buffer filled again before both sides had it, show in the block MD5s.
TEST_F(ComputeFileInfoProcessorTest, TheChecksumsMatchTheToolsWithOrWithoutASecondWorker)
{
    for (const bool busyPool : {false, true}) {
        // An empty file, exactly one slice, and 16 full blocks followed by one of 77 bytes.
        for (const qint64 size : {qint64{0}, SLICE, 16 * MIB + 77}) {
            SCOPED_TRACE(testing::Message() << "busy pool " << busyPool << ", " << size << " bytes");
            const QByteArray content = RandomBytes(size, size + 1);
            WriteFile(mPath, content);
            QStringList blocks;
            // The test for offset 0 gives the empty file one block, with the MD5 of no bytes.
            for (qint64 offset = 0; offset == 0 || offset < size; offset += BLOCK)
                blocks.append(Md5Of(content.mid(offset, BLOCK)));

            ASSERT_EQ(Compute(busyPool), 0);
            EXPECT_EQ(mProcessor->TotalMd5(), Md5Of(content));
            // A file shorter than a slice has no slice MD5; at exactly one slice it equals the MD5
            // of the whole file.
            EXPECT_EQ(mProcessor->SliceMd5(), size < SLICE ? "" : Md5Of(content.left(SLICE)));
            EXPECT_EQ(mProcessor->BlockMd5List(), blocks);
            EXPECT_EQ(mProcessor->TotalCrc32(),
                      RunTool("python3 -c 'import sys, zlib; print(zlib.crc32(sys.stdin.buffer.read()))'", content)
                          .trimmed());
            ExpectEveryThreadFree();
        }
    }
}

TEST_F(ComputeFileInfoProcessorTest, AStopOrAShortenedFileEndsThePassAndHoldsNoThread)
{
    const QByteArray readError = QByteArray::number(CMD_ID) + " read file error at ";
    for (const bool busyPool : {false, true}) {
        SCOPED_TRACE(testing::Message() << "busy pool " << busyPool);
        PutLargeFile();
        EXPECT_EQ(Compute(busyPool, [this] { mProcessor->Stop(); }), 1000000);
        ExpectEveryThreadFree();

        PutLargeFile();
        // The log keeps the lines of earlier rounds, so the test counts the increase: one line per
        // failed pass, with or without a second worker.
        const qsizetype earlierErrors = LogText().count(readError);
        // Halves the file during the pass, so a read beyond 512 MiB finds no data.
        EXPECT_EQ(Compute(busyPool, [this] { File(mPath, File::Mode::ReadWrite).Truncate(512 * MIB); }), 1000012);
        EXPECT_EQ(LogText().count(readError), earlierErrors + 1);
        ExpectEveryThreadFree();
    }
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
