#pragma once

#include "platform/Messenger.h"

#include <QList>
#include <QObject>

namespace Testing {

/// Collects every message of one type that is published while it lives.
template <typename Message>
class MessageLog : public QList<Message>
{
public:
    MessageLog()
    {
        Platform::Subscribe<Message>(&mReceiver, [this](const Message& message) { this->append(message); });
    }

private:
    QObject mReceiver;
};

} // namespace Testing
