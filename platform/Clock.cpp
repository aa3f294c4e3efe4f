#include "platform/Clock.h"

#include "platform/Promise.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <optional>
#include <utility>

namespace Platform {
namespace {

using std::chrono::floor;
using std::chrono::seconds;

class SystemClock final : public Clock
{
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    SteadyTime SteadyNow() const override { return std::chrono::steady_clock::now(); }

    void Schedule(std::chrono::milliseconds delay, std::function<void()> action) override
    {
        if (!mTimers)
            mTimers = new QObject(QCoreApplication::instance());
        auto* timer = new QTimer(mTimers);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(true);
        timer->callOnTimeout(timer, &QObject::deleteLater);
        timer->callOnTimeout(timer, std::move(action));
        timer->start(delay);
    }

    void DropSchedule() override { delete mTimers; }

private:
    QPointer<QObject> mTimers;
};

// Never destroyed: worker threads may log while static objects go away.
Clock& TheSystemClock()
{
    static auto* clock = new SystemClock;
    return *clock;
}

std::atomic<Clock*> sReplacement = nullptr;

} // namespace

Clock& Clock::Current()
{
    Clock* replacement = sReplacement;
    return replacement ? *replacement : TheSystemClock();
}

void Clock::Replace(Clock* clock)
{
    sReplacement = clock;
}

QCoro::Task<void> Clock::Delay(std::chrono::milliseconds duration)
{
    const Promise<> elapsed;
    Schedule(duration, [elapsed] { elapsed.Resolve(); });
    return elapsed.Wait();
}

qint64 Clock::UnixSeconds() const
{
    return floor<seconds>(Now().time_since_epoch()).count();
}

qint64 Clock::LocalTicks() const
{
    // Asking for the zone's offset is slow, and thousands of rows may be stamped at once.
    thread_local std::optional<qint64> askedAt;
    thread_local seconds zoneOffset;
    if (const qint64 now = UnixSeconds(); std::exchange(askedAt, now) != now)
        zoneOffset = seconds(QDateTime::fromSecsSinceEpoch(now).offsetFromUtc());
    return (UNIX_EPOCH_TICKS + floor<Ticks>(Now().time_since_epoch()) + zoneOffset).count();
}

seconds Clock::SecondsSince(SteadyTime then) const
{
    return floor<seconds>(SteadyNow() - then);
}

} // namespace Platform
