#pragma once

#include "app/models/transfer/FileTransItem.h"

#include <QAbstractListModel>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace KelpaNuve {

/// The rows under one header of a transfer list. An item announces its own changes, so only its coming and going passes
/// through here.
///
/// A view makes a row for each new row in sight within one frame. So a group that takes the tasks that the user adds,
/// often thousands at a time while the list is in sight, can let a long run of new items join its first rows a slice in
/// each frame, after the rows already there. Its items and their count are all there at once.
class FileTransItemGroup : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QString GroupHeader READ GroupHeader NOTIFY groupHeaderChanged)

public:
    enum Role { ItemRole = Qt::UserRole, GroupNameRole };
    enum class Arrival { AllAtOnce, FirstRowsInSlices };

    FileTransItemGroup(QString name, Arrival arrival, QObject* parent);

    /// Tells the groups apart, and unlike the header never changes.
    QString Name() const { return mName; }
    QString GroupHeader() const { return mGroupHeader; }
    const FileTransItemList& FileTransItems() const { return mFileTransItems; }
    int Count() const { return static_cast<int>(mFileTransItems.size()); }

    void SetGroupHeader(const QString& header);
    void Insert(int row, const FileTransItemList& items);
    /// Neighbouring rows go in one step.
    void RemoveIf(const std::function<bool(const FileTransItem&)>& leaves);
    /// Removes every row in one step, and yields the items.
    FileTransItemList TakeAll();

    /// The items that are rows so far: the first ones.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : mRowCount; }
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void groupHeaderChanged();

private:
    void AddRowSlice();

    QString mName;
    Arrival mArrival;
    QString mGroupHeader;
    FileTransItemList mFileTransItems;
    int mRowCount = 0;
    QTimer mSliceTimer;
};

} // namespace KelpaNuve
