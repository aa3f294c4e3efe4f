#include "platform/DispatcherHelper.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

namespace Platform::DispatcherHelper {
namespace {

// Worker threads outlive the application object, so they may only reach it under this lock.
std::mutex sReceiverLock;
QObject* sReceiver = nullptr;

void SetReceiver(QObject* receiver)
{
    const std::scoped_lock lock(sReceiverLock);
    sReceiver = receiver;
}

bool IsInterfaceThread()
{
    const std::scoped_lock lock(sReceiverLock);
    return sReceiver && sReceiver->thread() == QThread::currentThread();
}

} // namespace

void Initialize()
{
    SetReceiver(QCoreApplication::instance());
    qAddPostRoutine([] { SetReceiver(nullptr); });
}

void Post(std::function<void()> action)
{
    const std::scoped_lock lock(sReceiverLock);
    if (sReceiver)
        QMetaObject::invokeMethod(sReceiver, std::move(action), Qt::QueuedConnection);
}

void CheckBeginInvokeOnUI(std::function<void()> action)
{
    if (IsInterfaceThread())
        action();
    else
        Post(std::move(action));
}

} // namespace Platform::DispatcherHelper
