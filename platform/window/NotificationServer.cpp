/*
 * Shows toasts through the desktop's D-Bus notification service and reports what happens to them.
 * Show connects on first use, asks what the server supports, sends the toast in a form that suits
 * it and stores a receipt under the toast's id. Incoming signals carry the server's number, which
 * is matched against the receipts to get the id back. Hide and the closing signal both drop the
 * receipt, so later signals for that toast are ignored.
 */
#include "platform/window/NotificationServer.h"

#include "platform/Async.h"
#include "platform/Promise.h"
#include "platform/WorkerPool.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>

namespace Platform {
namespace {

constexpr char SERVICE[] = "org.freedesktop.Notifications";
constexpr char PATH[] = "/org/freedesktop/Notifications";
constexpr char DEFAULT_ACTION[] = "default";
constexpr std::chrono::milliseconds REPLY_LIMIT(5000);

QDBusMessage MethodCall(const QString& destination, const QString& method, const QVariantList& arguments)
{
    // The interface bears the service's name, while the destination varies: the well-known name
    // for new calls, the server's unique name for closing.
    QDBusMessage call = QDBusMessage::createMethodCall(destination, PATH, SERVICE, method);
    call.setArguments(arguments);
    return call;
}

// The server cannot open the program's packaged files, so it gets the pixels.
QVariant ImageData(const QImage& picture)
{
    constexpr bool hasAlpha = true;
    constexpr int bitsPerSample = 8;
    constexpr int channels = 4;
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);

    QDBusArgument data;
    data.beginStructure();
    // The service fixes the order and types of these fields. Four channels of 8 bits make 4 bytes
    // a pixel, so a 48 by 48 picture has lines of 192 bytes and 9216 bytes in all.
    data << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << hasAlpha << bitsPerSample
         << channels << QByteArrayView(image.constBits(), image.sizeInBytes()).toByteArray();
    data.endStructure();
    return QVariant::fromValue(data);
}

QVariantList NotifyArguments(const ToastNotification& toast, const QStringList& capabilities)
{
    constexpr uint replacesNone = 0;
    const QString noIconName;
    const QString program = QCoreApplication::applicationName();
    const QString body = capabilities.contains("body-markup") ? toast.text.toHtmlEscaped() : toast.text;
    // A server that shows no body still shows the summary, which is never markup.
    const QString summary = capabilities.contains("body") ? program : toast.text;

    // Actions go in pairs of key and label; the key is what OnActionInvoked gets back.
    QStringList actions;
    if (!toast.launchArgument.isEmpty() && capabilities.contains("actions"))
        actions = {DEFAULT_ACTION, toast.actionLabel};

    QVariantMap hints{{"desktop-entry", QGuiApplication::desktopFileName()}};
    if (!toast.image.isNull())
        hints.insert("image-data", ImageData(toast.image));

    const auto duration = static_cast<int>(ToastNotification::SHORT_DURATION.count());
    // The D-Bus types follow from the C++ types held here, so replacesNone must stay unsigned and
    // duration signed.
    return {program, replacesNone, noIconName, summary, body, actions, hints, duration};
}

} // namespace

QCoro::Task<bool> NotificationServer::Show(ToastId id, ToastNotification toast)
{
    if (!mBus)
        co_await Connect();

    // Asked each time, because servers come and go.
    const QDBusMessage capabilities = co_await Call("GetCapabilities");
    // A missing server, a refusal and a timeout all come back as an error message, not as an
    // exception.
    if (capabilities.type() != QDBusMessage::ReplyMessage)
        co_return false;

    const QVariantList arguments = NotifyArguments(toast, capabilities.arguments().value(0).toStringList());
    const QDBusMessage reply = co_await Call("Notify", arguments);
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return false;

    // The reply's sender is a unique bus name, such as :1.42, which the server's signals carry
    // too.
    mShown.insert(id, {.server = reply.service(), .number = reply.arguments().value(0).toUInt()});
    co_return true;
}

void NotificationServer::Hide(ToastId id)
{
    // With the receipt taken first, the server's closing signal finds nothing, so dismissed is not
    // sent for a toast hidden here. An unknown id gives an empty receipt and sends nothing.
    if (const Receipt receipt = mShown.take(id); mBus && !receipt.server.isEmpty())
        mBus->send(MethodCall(receipt.server, "CloseNotification", {receipt.number}));
}

void NotificationServer::OnActionInvoked(uint number, const QString& action, const QDBusMessage& signal)
{
    if (const auto id = Find({.server = signal.service(), .number = number}); id && action == DEFAULT_ACTION)
        Q_EMIT activated(*id);
}

void NotificationServer::OnNotificationClosed(uint number, uint /*reason*/, const QDBusMessage& signal)
{
    if (const auto id = Find({.server = signal.service(), .number = number})) {
        // Find returned a copy of the id, so it outlives the entry.
        mShown.remove(*id);
        Q_EMIT dismissed(*id);
    }
}

QCoro::Task<void> NotificationServer::Connect()
{
    QDBusConnection bus = co_await WhileAlive(this, InBackground(&QDBusConnection::sessionBus));
    // Naming the sender here would make Qt wait for the bus to say who owns the name.
    bus.connect({}, PATH, SERVICE, "ActionInvoked", this, SLOT(OnActionInvoked(uint, QString, QDBusMessage)));
    bus.connect({}, PATH, SERVICE, "NotificationClosed", this, SLOT(OnNotificationClosed(uint, uint, QDBusMessage)));
    // Set last, since Show takes a filled mBus to mean that the signals have been connected.
    mBus = bus;
}

// Needs mBus to be set. A server that stays silent for 5000 ms yields an error reply, so the wait
// ends.
QCoro::Task<QDBusMessage> NotificationServer::Call(const QString& method, const QVariantList& arguments)
{
    const Promise<QDBusMessage> reply;
    const QDBusPendingCall call = mBus->asyncCall(MethodCall(SERVICE, method, arguments), REPLY_LIMIT.count());
    // Without a bus the call has failed already, and a watcher would never tell.
    if (call.isFinished()) {
        reply.Resolve(call.reply());
    } else {
        // As a child of this object, a watcher still without its reply is deleted along with it.
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [reply, watcher] {
            reply.Resolve(watcher->reply());
            watcher->deleteLater();
        });
    }
    return WhileAlive(this, reply.Wait());
}

std::optional<ToastId> NotificationServer::Find(const Receipt& receipt) const
{
    // Both parts must match: number 7 from :1.42 is not number 7 from :1.97.
    const auto shown = std::find(mShown.begin(), mShown.end(), receipt);
    return shown == mShown.end() ? std::nullopt : std::optional(shown.key());
}

} // namespace Platform
