#include "tests/support/Waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace Testing {

void WaitUntil(const std::function<bool()>& condition, std::source_location caller)
{
    // Some conditions are made true by other threads or processes, without an event.
    QTimer poll;
    poll.start(2);

    const QDeadlineTimer deadline(WAIT_DEADLINE);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error(std::string("Waited in vain at ") + caller.file_name() + ':' +
                                     std::to_string(caller.line()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ProcessEvents()
{
    // Bounded, because a running transfer never lets the queue go empty.
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            return;
    }
}

} // namespace Testing
