#pragma once
// The way onto the interface thread. Safe from any thread.

#include <functional>

namespace Platform::DispatcherHelper {

/// Makes the thread of the application object the interface thread, for as long as that object lives.
void Initialize();

/// Runs the action from the interface thread's event loop, after those posted before it.
void Post(std::function<void()> action);

/// Runs the action at once when called on the interface thread, and posts it otherwise.
void CheckBeginInvokeOnUI(std::function<void()> action);

} // namespace Platform::DispatcherHelper
