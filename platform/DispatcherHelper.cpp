#include "platform/DispatcherHelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <deque>
#include <mutex>
#include <optional>

namespace Platform::DispatcherHelper {
namespace {

// Worker threads outlive the application object, so they may only reach its receiver under this lock. The actions pass
// through it too, rather than inside Qt's events, whose hand-over ThreadSanitizer cannot see.
std::mutex sLock;
class Receiver;
Receiver* sReceiver = nullptr;

class Receiver final : public QObject
{
public:
    Receiver()
    {
        const std::scoped_lock lock(sLock);
        sReceiver = this;
    }

    ~Receiver() override
    {
        const std::scoped_lock lock(sLock);
        sReceiver = nullptr;
    }

    // With sLock held.
    void Add(std::function<void()> action)
    {
        mActions.push_back(std::move(action));
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

private:
    void customEvent(QEvent*) override
    {
        std::unique_lock lock(sLock);
        const std::function<void()> action = std::move(mActions.front());
        mActions.pop_front();
        lock.unlock();
        action();
    }

    std::deque<std::function<void()>> mActions;
};

bool IsInterfaceThread()
{
    const std::scoped_lock lock(sLock);
    return sReceiver && sReceiver->thread() == QThread::currentThread();
}

} // namespace

void Initialize()
{
    static std::optional<Receiver> receiver;
    if (receiver)
        return;
    receiver.emplace();
    qAddPostRoutine([] { receiver.reset(); });
}

void Post(std::function<void()> action)
{
    const std::scoped_lock lock(sLock);
    if (sReceiver)
        sReceiver->Add(std::move(action));
}

void CheckBeginInvokeOnUI(std::function<void()> action)
{
    if (IsInterfaceThread())
        action();
    else
        Post(std::move(action));
}

} // namespace Platform::DispatcherHelper
