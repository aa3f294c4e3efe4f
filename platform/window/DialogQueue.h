#pragma once

#include "platform/window/ContentDialog.h"

#include <QList>
#include <QObject>

namespace Platform {

/// The dialog that is open and those that wait their turn. Found through the ServiceLocator.
class DialogQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Platform::ContentDialog* Current READ Current NOTIFY currentChanged)

public:
    /// Null while no dialog is open.
    ContentDialog* Current() const { return mDialogs.value(0); }

    void Add(ContentDialog* dialog);
    void Remove(ContentDialog* dialog);

Q_SIGNALS:
    void currentChanged();

private:
    void AnnounceCurrent();

    QList<ContentDialog*> mDialogs;
};

} // namespace Platform
