#pragma once

#include "app/models/transfer/FileTransItem.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace KelpaNuve {

/// The rows under one header of a transfer list. An item announces its own changes, so only its coming and going passes
/// through here.
class FileTransItemGroup : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QString GroupHeader READ GroupHeader NOTIFY groupHeaderChanged)

public:
    enum Role { ItemRole = Qt::UserRole, GroupNameRole };

    FileTransItemGroup(QString name, QObject* parent) : QAbstractListModel(parent), mName(std::move(name)) {}

    /// Tells the groups apart, and unlike the header never changes.
    QString Name() const { return mName; }
    QString GroupHeader() const { return mGroupHeader; }
    const FileTransItemList& FileTransItems() const { return mFileTransItems; }
    int Count() const { return static_cast<int>(mFileTransItems.size()); }

    void SetGroupHeader(const QString& header);
    void Insert(int row, const FileTransItemList& items);
    /// Neighbouring rows go in one step.
    void RemoveIf(const std::function<bool(const FileTransItem&)>& leaves);

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void groupHeaderChanged();

private:
    QString mName;
    QString mGroupHeader;
    FileTransItemList mFileTransItems;
};

} // namespace KelpaNuve
