#pragma once
// The process-wide messenger: any plain record is a message, delivered to the receivers of its type on the interface
// thread, in the order in which they subscribed.

#include "platform/Async.h"
#include "platform/DispatcherHelper.h"

#include <QObject>

#include <functional>
#include <typeindex>

namespace Platform {
namespace Detail {

void AddSubscription(std::type_index type, QObject* receiver, std::function<void(const void*)> deliver);
void Deliver(std::type_index type, const void* message);

template <typename Handler, typename... Arguments>
void RunHandler(const Handler& handler, const Arguments&... arguments)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Handler, Arguments...>>)
        std::invoke(handler, arguments...);
    else
        Spawn(std::invoke(handler, arguments...));
}

} // namespace Detail

/// Subscribes until Unsubscribe or the receiver's death. The handler is a member function of the receiver or any
/// callable, with the message as its argument or with none; one that returns a task is spawned.
template <typename Message, typename Receiver, typename Handler>
void Subscribe(Receiver* receiver, Handler handler)
{
    Detail::AddSubscription(typeid(Message), receiver, [=](const void* erased) {
        const auto& message = *static_cast<const Message*>(erased);
        if constexpr (!std::is_member_function_pointer_v<Handler> && std::is_invocable_v<Handler, const Message&>)
            Detail::RunHandler(handler, message);
        else if constexpr (!std::is_member_function_pointer_v<Handler>)
            Detail::RunHandler(handler);
        else if constexpr (std::is_invocable_v<Handler, Receiver*, const Message&>)
            Detail::RunHandler(handler, receiver, message);
        else
            Detail::RunHandler(handler, receiver);
    });
}

/// Ends every subscription of the receiver, also for a message that is being delivered.
void Unsubscribe(const QObject* receiver);

/// On the interface thread every receiver has run when this returns; from another thread the message is posted.
template <typename Message>
void Publish(Message message)
{
    DispatcherHelper::CheckBeginInvokeOnUI([sent = std::move(message)] { Detail::Deliver(typeid(Message), &sent); });
}

} // namespace Platform
