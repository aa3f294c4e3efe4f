#include "platform/TerminationSignals.h"

#include <QObject>

#include <sys/eventfd.h>

#include <atomic>
#include <csignal>

namespace Platform {
namespace {

std::atomic<int> sEvent = -1;

void SetHandler(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int number : {SIGTERM, SIGINT})
        ::sigaction(number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : mEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), mNotifier(mEvent.Get(), QSocketNotifier::Read)
{
    QObject::connect(&mNotifier, &QSocketNotifier::activated, [this, handler = std::move(onRequest)] {
        mNotifier.setEnabled(false);
        handler();
    });
    sEvent = mEvent.Get();
    SetHandler([](int) { ::eventfd_write(sEvent, 1); });
}

TerminationSignals::~TerminationSignals()
{
    SetHandler(SIG_DFL);
}

} // namespace Platform
