#pragma once
// Records the failures that reach the top of the program, and sends them to the service after the next sign-in. It
// never reports a failure of its own.

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>

namespace KelpaNuve::BugReport {

/// From now on an unhandled exception or a fatal signal is recorded before the process dies of it.
void ReportUnhandledFailures();
/// Blocks until the record is written, because the process may be about to die.
void ReportException(const std::exception& failure, const QString& extra);

/// Takes the crash log, if there is one, and uploads it. The log is gone whether or not that succeeds.
QCoro::Task<void> CheckReportPreviousException();

} // namespace KelpaNuve::BugReport
