#pragma once

#include "platform/Descriptor.h"

#include <QSocketNotifier>

#include <functional>

namespace Platform {

/// While it lives, SIGTERM and SIGINT ask the program to end: the handler runs on the interface thread. The same signal
/// a second time ends the process at once.
class TerminationSignals
{
public:
    explicit TerminationSignals(std::function<void()> onRequest);
    ~TerminationSignals();
    Q_DISABLE_COPY_MOVE(TerminationSignals)

private:
    Descriptor mEvent;
    QSocketNotifier mNotifier;
};

} // namespace Platform
