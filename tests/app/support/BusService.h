#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMap>
#include <QUuid>

namespace Testing {

/// A peer on the session bus, with a connection of its own, that records the calls to one object and answers them from
/// a table. It lives on the test's thread, so a client that blocked that thread would never get an answer.
class BusService : public QDBusVirtualObject
{
public:
    /// An empty name makes a peer that owns none.
    BusService(const QString& name, QString path) : mName(name), mPath(std::move(path))
    {
        mBus.registerVirtualObject(mPath, this);
        if (!name.isEmpty())
            mBus.registerService(name);
    }

    ~BusService() override
    {
        mBus.unregisterService(mName);
        mBus.unregisterObject(mPath);
        QDBusConnection::disconnectFromBus(mBus.name());
    }

    void Emit(const QString& interface, const QString& signal, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(mPath, interface, signal);
        message.setArguments(arguments);
        mBus.send(message);
    }

    /// The object's interfaces, as XML.
    QString introspection;
    /// By method. One that is not listed is refused.
    QMap<QString, QVariantList> replies;
    QMap<QString, QList<QDBusMessage>> calls;

private:
    QString introspect(const QString& /*path*/) const override { return introspection; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        calls[call.member()] << call;
        return replies.contains(call.member()) && bus.send(call.createReply(replies[call.member()]));
    }

    QString mName;
    QString mPath;
    QDBusConnection mBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QUuid::createUuid().toString());
};

} // namespace Testing
