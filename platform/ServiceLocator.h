#pragma once
// The container of the process's services, one instance for each interface. Interface thread only.

#include "platform/Errors.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Platform::ServiceLocator {
namespace Detail {

void Store(std::type_index type, std::shared_ptr<void> service);
std::shared_ptr<void> Lookup(std::type_index type);

} // namespace Detail

/// Registers the service under its interface, in place of any earlier one.
template <typename Interface>
void Register(std::type_identity_t<std::shared_ptr<Interface>> service)
{
    Detail::Store(typeid(Interface), std::move(service));
}

/// The service, or null when none is registered.
template <typename Interface>
std::shared_ptr<Interface> Find()
{
    return std::static_pointer_cast<Interface>(Detail::Lookup(typeid(Interface)));
}

/// The service; InvalidOperation when none is registered.
template <typename Interface>
std::shared_ptr<Interface> Get()
{
    if (std::shared_ptr<Interface> service = Find<Interface>())
        return service;
    throw InvalidOperation(typeid(Interface).name());
}

/// Lets go of every service, the last registered first.
void Reset();

} // namespace Platform::ServiceLocator
