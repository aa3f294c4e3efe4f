#pragma once

#include "platform/window/ContentDialog.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// A dialog that asks for a file or folder name, and keeps out the characters that no name may hold.
class NameEntryDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY nameChanged)

public:
    QString Name() const { return mName; }
    /// Takes the typed text without its invalid characters.
    void SetName(const QString& text);

    Q_INVOKABLE static bool AcceptsKey(int key);

    bool CanConfirm() const override { return !mName.isEmpty(); }

Q_SIGNALS:
    void nameChanged();

protected:
    explicit NameEntryDialog(QString name = {});

private:
    QString mName;
};

} // namespace KelpaNuve
