#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Finds the layouts and pictures packaged with the program, for C++ and QML alike.
class AppResources : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor CommonBlueColor READ CommonBlueColor CONSTANT)

public:
    using QObject::QObject;

    /// The accent. It lives here and not in the theme because view-models need it without a window.
    static QColor CommonBlueColor() { return {0x38, 0x88, 0xFF}; }

    /// The address of the QML file of a type such as "LoginPage", whichever folder its source is in.
    Q_INVOKABLE static QUrl LayoutUrl(const QString& typeName);

    /// The name under which QFile, QImage and QIcon open "/Assets/..." or "ms-appx:///Assets/...".
    /// Empty for any address outside the package's assets.
    static QString FilePath(const QString& address);

    /// Where an image may be loaded from: the package's assets, http or https. Empty for any other address.
    Q_INVOKABLE static QUrl ImageUrl(const QString& address);
    /// Whether ImageUrl finds a place for the address. Asked by every image of a list, so it gives a plain answer.
    Q_INVOKABLE static bool IsImageAllowed(const QString& address) { return !ImageUrl(address).isEmpty(); }
};

} // namespace KelpaNuve
