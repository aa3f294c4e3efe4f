#include "common/log/Logger.h"

#include "common/log/LogFiles.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <QDateTime>

#include <mutex>
#include <optional>
#include <utility>

namespace CommonLib::Logger {
namespace {

using namespace Platform;

constexpr const char* TAG = "KelpaNuve";
// "yyyy-MM-dd hh:mm:ss.fff" in Qt's letters, where only a marker would select the 12-hour clock. It is cut off again.
constexpr const char* DATE_FORMAT = "yyyy-MM-dd hh:mm:ss.zzz|AP";
constexpr qsizetype maxArrayCount = 500;

/// A line as its caller gave it, or several lines of one moment that differ by an argument. The writer puts them into
/// words, so that logging costs the caller little: pausing all transfers logs a line for each of them on the interface
/// thread.
struct Entry
{
    std::chrono::milliseconds time;
    const char* level;
    QString tag;
    QString message;
    /// One line for each, with the message as its pattern; none for a single line.
    QList<qint64> arguments;

    qsizetype LineCount() const { return arguments.isEmpty() ? 1 : arguments.size(); }
};

std::mutex logArrayLock;
QList<Entry> logArray;
// Under logArrayLock.
qsizetype sQueuedLineCount = 0;

std::mutex myLock;
LogFiles sFiles;
// Under myLock.
std::optional<std::chrono::milliseconds> sLastTime;
QString sLastTimeText;

/// Under myLock.
const QString& LocalTime(std::chrono::milliseconds time)
{
    // Writing out a time is most of a line's cost, and the lines of one millisecond share it.
    if (std::exchange(sLastTime, time) != time)
        sLastTimeText = QDateTime::fromMSecsSinceEpoch(time.count()).toString(DATE_FORMAT).section('|', 0, 0);
    return sLastTimeText;
}

/// Under myLock.
QByteArray TakeLines()
{
    QList<Entry> entries;
    {
        const std::scoped_lock lock(logArrayLock);
        entries = std::exchange(logArray, {});
        sQueuedLineCount = 0;
    }
    QByteArray lines;
    const auto append = [&](const Entry& entry, const QString& message) {
        lines += Format("{0}\t{1}|{2} : {3}\r\n", LocalTime(entry.time), entry.level, entry.tag, message).toUtf8();
    };
    for (const Entry& entry : entries) {
        if (entry.arguments.isEmpty())
            append(entry, entry.message);
        for (const qint64 argument : entry.arguments)
            append(entry, Format(entry.message, argument));
    }
    return lines;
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

void Log(const char* level, const QString& tag, const QString& message, QList<qint64> arguments = {})
{
    if (message.isNull())
        return;
    // The time is read under the lock, so the lines stand in its order.
    const std::scoped_lock lock(logArrayLock);
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::Current().Now().time_since_epoch());
    logArray.append({now, level, tag.isNull() ? TAG : tag, message, std::move(arguments)});
    const qsizetype before = std::exchange(sQueuedLineCount, sQueuedLineCount + logArray.constLast().LineCount());
    // One job is enough: it takes all that is queued by the time it runs.
    if (before < maxArrayCount && sQueuedLineCount >= maxArrayCount)
        WorkerPool::Shared().Enqueue(CommitLog);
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

void D(const QString& tag, const QString& message, const QList<qint64>& arguments)
{
    if (!arguments.isEmpty())
        Log("DEBUG", tag, message, arguments);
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
