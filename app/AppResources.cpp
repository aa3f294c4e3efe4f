#include "app/AppResources.h"

#include <QDir>

namespace KelpaNuve {

QUrl AppResources::LayoutUrl(const QString& typeName)
{
    return QUrl("qrc:/qt-project.org/imports/KelpaNuve/" + typeName + ".qml");
}

QString AppResources::FilePath(const QString& address)
{
    constexpr QLatin1StringView PACKAGE_SCHEME("ms-appx://");
    const QString path =
        QDir::cleanPath(address.startsWith(PACKAGE_SCHEME) ? address.sliced(PACKAGE_SCHEME.size()) : address);
    const bool isAsset = path.startsWith("/Assets/") || path.startsWith("/asset/");
    return isAsset ? ':' + path : QString();
}

QUrl AppResources::ImageUrl(const QString& address)
{
    if (const QString path = FilePath(address); !path.isEmpty())
        return QUrl("qrc" + path);

    const QUrl url(address);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    return isWeb && url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

} // namespace KelpaNuve
