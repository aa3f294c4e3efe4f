#include "platform/Connectivity.h"

#include "platform/Messenger.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrl>

namespace Platform {
namespace {

bool IsLoopback(const QString& host)
{
    return host == "localhost" || host.endsWith(".localhost") || QHostAddress(host).isLoopback();
}

class SystemConnectivity final : public QObject, public IConnectivity
{
public:
    explicit SystemConnectivity(bool serviceIsLocal) : mServiceIsLocal(serviceIsLocal)
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const auto announce = [] { Publish(NetworkAddressChangedMessage{}); };
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this, announce);
        connect(QNetworkInformation::instance(), &QNetworkInformation::transportMediumChanged, this, announce);
    }

    bool IsNetworkUsable() const override
    {
        using enum QNetworkInformation::Reachability;
        const QNetworkInformation* network = QNetworkInformation::instance();
        const QNetworkInformation::Reachability state = network ? network->reachability() : Unknown;
        return mServiceIsLocal || (state != Disconnected && state != Local);
    }

private:
    bool mServiceIsLocal;
};

} // namespace

std::shared_ptr<IConnectivity> CreateSystemConnectivity(const QString& storageServiceUrl)
{
    return std::make_shared<SystemConnectivity>(IsLoopback(QUrl(storageServiceUrl).host()));
}

} // namespace Platform
