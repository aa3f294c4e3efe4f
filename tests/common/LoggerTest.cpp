#include "common/log/Logger.h"

#include "common/log/LogFiles.h"
#include "platform/PrivateStorage.h"
#include "tests/common/OutsideReading.h"
#include "tests/support/PlatformFixture.h"

#include <QFileInfo>

#include <thread>

using namespace CommonLib;
using namespace Testing;

namespace {

class LoggerTest : public PlatformFixture
{
protected:
    LoggerTest()
    {
        Await(Logger::Commit());
        QFile::remove(mSecond);
    }

    const QString mFirst = Platform::PrivateStorage::PathOf("KelpaNuveLog1.txt");
    const QString mSecond = Platform::PrivateStorage::PathOf("KelpaNuveLog2.txt");
};

TEST_F(LoggerTest, LinesUnscrambleAcrossBatches)
{
    mClock.SetNow(std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime({2024, 3, 9}, {13, 5, 7, 42}).toMSecsSinceEpoch())));
    Logger::E("Tag", "云 {0}");
    Logger::D("Tag", QString());
    Await(Logger::Commit());
    Logger::D({}, std::runtime_error("broken"));
    Await(Logger::Commit());

    EXPECT_EQ(Unscrambled(mSecond), "2024-03-09 01:05:07.042\tERROR|Tag : 云 {0}\r\n"
                                    "2024-03-09 01:05:07.042\tDEBUG|KelpaNuve : std::runtime_error: broken\r\n");
}

TEST_F(LoggerTest, LineBearsTheTimeItWasLoggedNotWritten)
{
    const auto at = [](QTime time) {
        return std::chrono::system_clock::time_point(
            std::chrono::milliseconds(QDateTime({2024, 3, 9}, time).toMSecsSinceEpoch()));
    };
    mClock.SetNow(at({23, 59, 59, 999}));
    Logger::I("Tag", "first");
    mClock.SetNow(at({0, 0, 0, 1}));
    Logger::I("Tag", "second");
    mClock.SetNow(at({23, 59, 59, 999}));
    Await(Logger::Commit());

    EXPECT_EQ(Unscrambled(mSecond), "2024-03-09 11:59:59.999\tINFO|Tag : first\r\n"
                                    "2024-03-09 12:00:00.001\tINFO|Tag : second\r\n");
}

TEST_F(LoggerTest, LinesOfManyArgumentsStandInTheirOrderAmongTheOthers)
{
    mClock.SetNow(std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime({2024, 3, 9}, {13, 5, 7, 42}).toMSecsSinceEpoch())));
    Logger::D("Tag", "before");
    Logger::D("Tag", "cmd(id={0}) 成功", {7, -1, 3});
    Logger::D("Tag", "none {0}", {});
    Logger::E("Tag", "after");
    Await(Logger::Commit());

    EXPECT_EQ(Unscrambled(mSecond), "2024-03-09 01:05:07.042\tDEBUG|Tag : before\r\n"
                                    "2024-03-09 01:05:07.042\tDEBUG|Tag : cmd(id=7) 成功\r\n"
                                    "2024-03-09 01:05:07.042\tDEBUG|Tag : cmd(id=-1) 成功\r\n"
                                    "2024-03-09 01:05:07.042\tDEBUG|Tag : cmd(id=3) 成功\r\n"
                                    "2024-03-09 01:05:07.042\tERROR|Tag : after\r\n");
}

TEST_F(LoggerTest, FullQueueOfOneCallIsWrittenUnasked)
{
    Logger::D("Tag", "line {0}", QList<qint64>(499, 1));
    Logger::D("Tag", "line {0}", {2});
    WaitUntil([this] { return QFileInfo(mSecond).size() > 0; });

    EXPECT_EQ(Unscrambled(mSecond).count("\tDEBUG|Tag : line "), 500);
}

TEST_F(LoggerTest, FullQueueIsWrittenUnaskedAndNoLineOfAnyThreadIsLost)
{
    {
        std::vector<std::jthread> threads(4);
        for (std::jthread& thread : threads) {
            thread = std::jthread([] {
                for (int i = 0; i < 400; ++i)
                    Logger::I("Tag", "line");
            });
        }
    }
    WaitUntil([this] { return QFileInfo(mSecond).size() > 0; });

    Await(Logger::Commit());
    EXPECT_EQ(Unscrambled(mSecond).count("\tINFO|Tag : line\r\n"), 1600);
}

TEST_F(LoggerTest, FirstBatchGoesToTheNewerFileAndToTheSecondOnATie)
{
    const struct
    {
        const char* prepare;
        const QString* chosen;
    } cases[] = {
        {"true", &mSecond},
        {"touch -d '2024-01-01 10:00' FIRST SECOND", &mSecond},
        {"touch -d '2024-01-01 10:00' SECOND && touch -d '2024-01-01 10:00:00.5' FIRST", &mFirst},
        {"touch -d '2024-01-01 10:00' FIRST && touch -d '2024-01-01 10:00:00.5' SECOND", &mSecond},
    };
    for (const auto& [prepare, chosen] : cases) {
        SCOPED_TRACE(prepare);
        QFile::remove(mFirst);
        QFile::remove(mSecond);
        RunTool(QString(prepare).replace("FIRST", '\'' + mFirst + '\'').replace("SECOND", '\'' + mSecond + '\''));

        LogFiles files;
        files.Append("first batch");
        EXPECT_EQ(Unscrambled(*chosen), "first batch");
    }
}

TEST_F(LoggerTest, NewerFileIsContinuedUntilItIsFull)
{
    WriteFile(mSecond, "an old log");
    RunTool("touch -d yesterday " + mSecond + " && truncate -s 5242879 " + mFirst);

    LogFiles files;
    files.Append("last");
    files.Append("afresh");

    EXPECT_EQ(QFileInfo(mFirst).size(), 5242883);
    EXPECT_EQ(Unscrambled(mSecond), "afresh");
}

} // namespace
