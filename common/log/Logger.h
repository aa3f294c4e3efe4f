#pragma once
// The process-wide diagnostic log: lines are queued in memory and written in batches to two alternating, scrambled
// files in private storage. Safe from any thread, and never fails its caller. Secrets do not belong in it.

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <exception>

namespace CommonLib::Logger {

// A null message writes nothing, and a null tag stands for the program's name.
void E(const QString& tag, const QString& message);
void E(const QString& tag, const std::exception& failure);
void D(const QString& tag, const QString& message);
void D(const QString& tag, const std::exception& failure);
/// A line for each argument, in their order, the message's {0} standing for it. The lines are put into words by the
/// writer, so a line for each of ten thousand tasks costs the caller little more than the list of their ids.
void D(const QString& tag, const QString& message, const QList<qint64>& arguments);
void I(const QString& tag, const QString& message);
void I(const QString& tag, const std::exception& failure);

/// Writes every queued line, in the background. Interface thread only.
QCoro::Task<void> Commit();

} // namespace CommonLib::Logger
