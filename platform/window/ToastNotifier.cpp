/*
 * Hands toasts over one at a time, first to the notification server and, if that does not take
 * one, to the window. mToasts decides which toasts still count: Hide and a dismissal remove the
 * entry, and later steps look there before they act.
 */
#include "platform/window/ToastNotifier.h"

#include "platform/Async.h"

namespace Platform {

ToastNotifier::ToastNotifier()
{
    connect(&mServer, &NotificationServer::activated, this, &ToastNotifier::OnActivated);
    connect(&mServer, &NotificationServer::dismissed, this, &ToastNotifier::OnDismissed);
    connect(&mInWindow, &InWindowToasts::activated, this, &ToastNotifier::OnActivated);
    connect(&mInWindow, &InWindowToasts::dismissed, this, &ToastNotifier::OnDismissed);
}

ToastId ToastNotifier::Show(const ToastNotification& toast)
{
    const ToastId id = ++mLastId;
    mToasts.insert(id, toast);
    mUndelivered.enqueue(id);
    // The head stays queued during its delivery, so a size of one means that no loop is running.
    if (mUndelivered.size() == 1)
        Spawn(DeliverQueue());
    return id;
}

void ToastNotifier::Hide(ToastId id)
{
    mToasts.remove(id);
    mServer.Hide(id);
    mInWindow.Hide(id);
}

QCoro::Task<void> ToastNotifier::DeliverQueue()
{
    while (!mUndelivered.isEmpty()) {
        if (mToasts.contains(mUndelivered.head()))
            co_await Deliver(mUndelivered.head());
        mUndelivered.dequeue();
    }
}

QCoro::Task<void> ToastNotifier::Deliver(ToastId id)
{
    const bool isOnServer = co_await WhileAlive(this, mServer.Show(id, mToasts.value(id)));
    // Hide may have run during the await, so the toast is withdrawn from the server again.
    if (!mToasts.contains(id))
        mServer.Hide(id);
    else if (!isOnServer)
        mInWindow.Show(id, mToasts.value(id));
}

void ToastNotifier::OnActivated(ToastId id)
{
    if (mToasts.contains(id))
        Q_EMIT activated(mToasts.value(id).launchArgument);
}

void ToastNotifier::OnDismissed(ToastId id)
{
    if (mToasts.remove(id))
        Q_EMIT dismissed(id);
}

} // namespace Platform
