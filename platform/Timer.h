#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

/// A periodic timer on the current Clock that ticks on the interface thread until it is stopped or destroyed.
/// A tick may stop, restart or destroy its own timer.
class Timer
{
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    void Start(std::chrono::milliseconds firstDue, std::chrono::milliseconds period, std::function<void()> tick);
    void Stop() { mRun.reset(); }
    bool IsActive() const { return mRun != nullptr; }

private:
    struct Run
    {
        std::chrono::milliseconds period;
        std::function<void()> tick;
    };

    static void Arm(std::chrono::milliseconds due, const std::weak_ptr<Run>& run);

    std::shared_ptr<Run> mRun;
};

} // namespace Platform
