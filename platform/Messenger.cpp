#include "platform/Messenger.h"

#include <QPointer>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Platform {
namespace {

struct Subscription
{
    QPointer<QObject> receiver;
    std::function<void(const void*)> deliver;
};

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

std::unordered_map<std::type_index, Subscriptions>& SubscriptionsByType()
{
    static std::unordered_map<std::type_index, Subscriptions> subscriptions;
    return subscriptions;
}

} // namespace

void Detail::AddSubscription(std::type_index type, QObject* receiver, std::function<void(const void*)> deliver)
{
    Subscriptions& subscriptions = SubscriptionsByType()[type];
    std::erase_if(subscriptions, [](const auto& subscription) { return subscription->receiver.isNull(); });
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{receiver, std::move(deliver)}));
}

void Detail::Deliver(std::type_index type, const void* message)
{
    // A copy, because receivers may subscribe while they run.
    const Subscriptions subscriptions = SubscriptionsByType()[type];
    for (const auto& subscription : subscriptions) {
        if (subscription->receiver)
            subscription->deliver(message);
    }
}

void Unsubscribe(const QObject* receiver)
{
    for (const auto& [type, subscriptions] : SubscriptionsByType()) {
        for (const auto& subscription : subscriptions) {
            if (subscription->receiver == receiver)
                subscription->receiver.clear();
        }
    }
}

} // namespace Platform
