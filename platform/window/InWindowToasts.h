#pragma once

#include "platform/window/ToastNotification.h"

#include <QAbstractListModel>
#include <QList>

namespace Platform {

/// The toasts that the window shows itself, the oldest first. Each leaves after a short while, or to make room.
class InWindowToasts : public QAbstractListModel
{
    Q_OBJECT

public:
    /// The action's label is empty for a toast that offers none.
    enum Role { IdRole = Qt::UserRole, TextRole, ActionLabelRole };

    void Show(ToastId id, const ToastNotification& toast);
    Q_INVOKABLE void Activate(int id);
    Q_INVOKABLE void Hide(int id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void activated(int id);
    void dismissed(int id);

private:
    struct Entry
    {
        ToastId id;
        ToastNotification toast;
    };

    QList<Entry> mEntries;
};

} // namespace Platform
