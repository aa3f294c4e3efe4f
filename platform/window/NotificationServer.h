#pragma once

#include "platform/window/ToastNotification.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>

#include <optional>

namespace Platform {

/// The desktop's org.freedesktop.Notifications service. The bus is first touched by Show, and never waited for.
class NotificationServer : public QObject
{
    Q_OBJECT

public:
    /// False when no server has taken the toast. One call at a time.
    QCoro::Task<bool> Show(ToastId id, ToastNotification toast);
    void Hide(ToastId id);

Q_SIGNALS:
    void activated(Platform::ToastId id);
    void dismissed(Platform::ToastId id);

private Q_SLOTS:
    void OnActionInvoked(uint number, const QString& action, const QDBusMessage& signal);
    void OnNotificationClosed(uint number, uint reason, const QDBusMessage& signal);

private:
    /// A number means something only to the server that gave it out: any peer can send signals, and a restarted server
    /// counts from the beginning.
    struct Receipt
    {
        QString server;
        uint number = 0;

        bool operator==(const Receipt&) const = default;
    };

    QCoro::Task<void> Connect();
    QCoro::Task<QDBusMessage> Call(const QString& method, const QVariantList& arguments = {});
    std::optional<ToastId> Find(const Receipt& receipt) const;

    std::optional<QDBusConnection> mBus;
    QMap<ToastId, Receipt> mShown;
};

} // namespace Platform
