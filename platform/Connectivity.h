#pragma once

#include <QString>

#include <memory>

namespace Platform {

/// Published on every change of the network.
struct NetworkAddressChangedMessage
{};

/// Tells whether it is worth trying to reach the service. Found through the ServiceLocator.
class IConnectivity
{
public:
    virtual ~IConnectivity() = default;
    virtual bool IsNetworkUsable() const = 0;
};

/// Follows the desktop's network state. An unknown state counts as usable, and so does every state when the storage
/// service is on this machine.
std::shared_ptr<IConnectivity> CreateSystemConnectivity(const QString& storageServiceUrl);

} // namespace Platform
