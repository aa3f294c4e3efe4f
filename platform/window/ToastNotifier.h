#pragma once

#include "platform/window/InWindowToasts.h"
#include "platform/window/NotificationServer.h"
#include "platform/window/ToastNotification.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QQueue>

namespace Platform {

/// Shows toasts in the order given: through the desktop's notification server, and inside the window where there is
/// none. Found through the ServiceLocator.
class ToastNotifier : public QObject
{
    Q_OBJECT

public:
    ToastNotifier();

    ToastId Show(const ToastNotification& toast);
    /// Takes the toast back, even one that is still on its way to the server.
    void Hide(ToastId id);

    InWindowToasts& InWindow() { return mInWindow; }

Q_SIGNALS:
    void activated(const QString& launchArgument);
    /// The toast has left the screen other than by Hide.
    void dismissed(Platform::ToastId id);

private:
    QCoro::Task<void> DeliverQueue();
    QCoro::Task<void> Deliver(ToastId id);
    void OnActivated(ToastId id);
    void OnDismissed(ToastId id);

    NotificationServer mServer;
    InWindowToasts mInWindow;
    /// From Show until they are hidden or dismissed.
    QHash<ToastId, ToastNotification> mToasts;
    /// The head is the one being delivered.
    QQueue<ToastId> mUndelivered;
    ToastId mLastId = 0;
};

} // namespace Platform
