#pragma once

#include "app/LocalizedStrings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// LocalizedStrings for QML: Texts.Get(key), with up to two values for the text's placeholders.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString Get(const QString& key) { return LocalizedStrings::GetString(key); }

    Q_INVOKABLE static QString Get(const QString& key, const QString& first, const QString& second = {})
    {
        return LocalizedStrings::GetString(key, {first, second});
    }
};

} // namespace KelpaNuve
