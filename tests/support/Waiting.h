#pragma once
// Waiting in tests: always on a condition, with the event loop running, and never beyond a deadline of real time.

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <source_location>

namespace Testing {

/// Far more than any wait needs, even under a sanitizer on a busy machine.
inline constexpr std::chrono::seconds WAIT_DEADLINE(90);

/// Throws at the deadline, which fails the test and names the caller's line.
void WaitUntil(const std::function<bool()>& condition, std::source_location caller = std::source_location::current());

/// Runs what is queued for the interface thread, and what that queues in turn. It does not wait for other threads.
void ProcessEvents();

/// The task's result; its failure is thrown.
template <typename T>
T Await(QCoro::Task<T> task, std::source_location caller = std::source_location::current())
{
    WaitUntil([&] { return task.isReady(); }, caller);
    return task.operator co_await().await_resume();
}

} // namespace Testing
