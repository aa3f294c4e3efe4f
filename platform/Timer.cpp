/*
 * Chains one-shot schedules, each holding its run only weakly, so dropping the run ends the chain.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"

namespace Platform {

void Timer::Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period, std::function<void()> tick)
{
    mRun = std::make_shared<Run>(Run{period, std::move(tick)});
    Arm(firstDue, mRun);
}

void Timer::Arm(std::chrono::milliseconds due, const std::weak_ptr<Run>& run)
{
    Clock::Current().Schedule(due, [run] {
        // This reference keeps the callable alive while a tick stops its own timer.
        if (const std::shared_ptr<Run> current = run.lock()) {
            Arm(current->period, run);
            current->tick();
        }
    });
}

} // namespace Platform
