#include "common/log/Logger.h"

#include "common/log/LogFiles.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <QDateTime>

#include <mutex>
#include <optional>

namespace CommonLib::Logger {
namespace {

using namespace Platform;

constexpr const char* TAG = "KelpaNuve";
// "yyyy-MM-dd hh:mm:ss.fff" in Qt's letters, where only a marker would select the 12-hour clock. It is cut off again.
constexpr const char* DATE_FORMAT = "yyyy-MM-dd hh:mm:ss.zzz|AP";
constexpr qsizetype maxArrayCount = 500;

std::mutex logArrayLock;
QByteArrayList logArray;
std::optional<std::chrono::milliseconds> sLastTime;
QString sLastTimeText;

std::mutex myLock;
LogFiles sFiles;

QByteArray TakeLines()
{
    const std::scoped_lock lock(logArrayLock);
    return std::exchange(logArray, {}).join();
}

void CommitLog()
{
    const std::scoped_lock lock(myLock);
    try {
        if (QByteArray lines = TakeLines(); !lines.isEmpty())
            sFiles.Append(std::move(lines));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): there is nowhere left to report it
    }
}

/// Under logArrayLock.
QString LocalTime()
{
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::Current().Now().time_since_epoch());
    // Writing out a time is most of a line's cost, and pausing all transfers logs a line for each of them.
    if (std::exchange(sLastTime, now) != now)
        sLastTimeText = QDateTime::fromMSecsSinceEpoch(now.count()).toString(DATE_FORMAT).section('|', 0, 0);
    return sLastTimeText;
}

void Record(const QString& entry)
{
    // The time is read under the lock, so the lines stand in its order.
    const std::scoped_lock lock(logArrayLock);
    logArray.append(Format("{0}\t{1}\r\n", LocalTime(), entry).toUtf8());
    // One job is enough: it takes all that is queued by the time it runs.
    if (logArray.size() == maxArrayCount)
        WorkerPool::Shared().Enqueue(CommitLog);
}

void Log(const char* level, const QString& tag, const QString& message)
{
    if (!message.isNull())
        Record(Format("{0}|{1} : {2}", level, tag.isNull() ? TAG : tag, message));
}

} // namespace

void E(const QString& tag, const QString& message)
{
    Log("ERROR", tag, message);
}

void E(const QString& tag, const std::exception& failure)
{
    E(tag, Describe(failure));
}

void D(const QString& tag, const QString& message)
{
    Log("DEBUG", tag, message);
}

void D(const QString& tag, const std::exception& failure)
{
    D(tag, Describe(failure));
}

void I(const QString& tag, const QString& message)
{
    Log("INFO", tag, message);
}

void I(const QString& tag, const std::exception& failure)
{
    I(tag, Describe(failure));
}

QCoro::Task<void> Commit()
{
    return InBackground(&CommitLog);
}

} // namespace CommonLib::Logger
