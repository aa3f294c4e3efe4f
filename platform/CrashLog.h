#pragma once
// A file that records failures, each as three lines ending in CR LF: a note, the message, and the call stack (whose
// frames are parted by LF alone).

#include <QString>

namespace Platform::CrashLog {

/// Records a failure that has no call stack. It blocks, is safe from any thread, and swallows its own failures.
void Append(const QString& path, const QString& note, const QString& message);

/// From now on std::terminate and the fatal signals are recorded, after which the process dies as it would have.
/// Called once.
void RecordFatalFailures(const QString& path);

} // namespace Platform::CrashLog
