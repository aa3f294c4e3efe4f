#include "business/transfer/RateMeasure.h"
#include "business/transfer/commands/TaskCmdQueue.h"
#include "business/transfer/upload/BlockLayout.h"
#include "tests/support/PlatformFixture.h"

namespace BusinessLogic::FileTransfer {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::shared_ptr<TaskCmd> Cmd(qint64 id, const QString& localPath, const QString& serverPath = "/a")
{
    return std::make_shared<TaskCmd>(id, localPath, serverPath, 0);
}

template <typename List>
QList<qint64> Ids(const List& cmds)
{
    QList<qint64> ids;
    for (const auto& cmd : cmds)
        ids.append(cmd->Id());
    return ids;
}

TEST(TaskCmdQueueTest, KeepsIdOrderAndRefusesATakenIdOrPairOfPaths)
{
    TaskCmdQueue queue;
    const TaskCmds offered = {Cmd(7, "/x"), Cmd(3, "/y"), Cmd(9, "/X"), Cmd(8, "/x"), Cmd(3, "/z"), Cmd(5, "/x", "/b")};
    EXPECT_THAT(Ids(queue.Merge(offered)), ElementsAre(7, 3, 9, 5));
    EXPECT_THAT(Ids(queue.GetItems(1, 2)), ElementsAre(5, 7));
    EXPECT_THAT(Ids(queue.GetItems(3, 1000)), ElementsAre(9));
    EXPECT_THAT(queue.GetItems(5, 1000), IsEmpty());
    EXPECT_EQ(queue.OldestIdWithLocalPath("/x"), 5);

    TaskCmdQueue other;
    other.Merge({Cmd(20, "/x"), Cmd(21, "/x", "/b"), Cmd(22, "/new")});
    EXPECT_THAT(Ids(queue.CompareKeyDifference(other)), ElementsAre(5, 7));
    EXPECT_EQ(queue.OldestIdWithLocalPath("/x"), std::nullopt);
    EXPECT_TRUE(queue.Push(Cmd(8, "/x")));
    EXPECT_EQ(queue.Pop()->Id(), 3);
    EXPECT_THAT(Ids(queue.TakeAll()), ElementsAre(8, 9));
    EXPECT_EQ(queue.Pop(), nullptr);
}

TEST(BlockLayoutTest, DoublesTheBlockSizeAboveFourGiB)
{
    using TaskProcessor::Upload::BlockLayout;
    constexpr qint64 MIB = 1 << 20;
    const struct
    {
        qint64 fileSize, blockSize, count, lastLength;
    } cases[] = {{0, 4 * MIB, 1, 0},
                 {10 * MIB, 4 * MIB, 3, 2 * MIB},
                 {4096 * MIB, 4 * MIB, 1024, 4 * MIB},
                 {4096 * MIB + 1, 8 * MIB, 513, 1}};
    for (const auto& expected : cases) {
        const BlockLayout layout = BlockLayout::For(expected.fileSize);
        EXPECT_EQ(layout.blockSize, expected.blockSize);
        EXPECT_EQ(layout.Count(), expected.count);
        EXPECT_EQ(layout.GetBlockInfo(static_cast<int>(expected.count) - 1).len, expected.lastLength);
    }
}

using RateMeasureTest = Testing::PlatformFixture;

TEST_F(RateMeasureTest, AveragesOverTheWindowAndDecaysInSilence)
{
    TaskProcessor::RateMeasure measure(60s);
    for (int step = 0; step < 2; ++step) {
        mClock.Advance(100ms);
        measure.UpdateRate(16384);
        EXPECT_EQ(measure.GetRate(), 163840U);
    }
    mClock.Advance(899ms);
    EXPECT_EQ(measure.GetRate(), 163840U);
    mClock.Advance(901ms);
    EXPECT_EQ(measure.GetRate(), 16384U);
    EXPECT_EQ(measure.GetTotal(), 32768);
}

TEST_F(RateMeasureTest, ForgetsWhatLiesBeforeTheWindow)
{
    TaskProcessor::RateMeasure measure(60s);
    mClock.Advance(600s);
    measure.UpdateRate(600'000);
    mClock.Advance(60s);
    EXPECT_EQ(measure.GetRate(), 500U);
}

} // namespace
} // namespace BusinessLogic::FileTransfer
