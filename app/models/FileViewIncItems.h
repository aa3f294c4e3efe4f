#pragma once

#include "app/models/FileViewItem.h"
#include "app/viewmodels/IFileItemLoader.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The entries of one file view, which grow by a page whenever the view asks for more.
class FileViewIncItems : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        PathRole = Qt::UserRole,
        NameRole,
        SizeRole,
        ModifyTimeRole,
        IsDirRole,
        IsSelectedRole,
        DefaultImgRole,
        ThumbImgRole,
        ThumbImgVisibilityRole,
        DefaultImgVisibilityRole,
        ThumbImgDownloadEndRole,
    };

    FileViewIncItems(IFileItemLoader& loader, QObject* parent) : QAbstractListModel(parent), mDataLoader(loader) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const FileViewItemList& Items() const { return mItems; }
    /// -1 when no entry has the path.
    int RowOf(const QString& path) const;

    void Insert(int row, const FileViewItemList& items);
    void Remove(int row);
    /// Empties the collection for another listing: a page still on its way is dropped, and more may be asked for.
    void Clear();
    /// Tells the view that the entry has changed: in these roles, or else in all.
    void Announce(int row, const QList<int>& roles = {});

    bool HasMoreItems() const { return mHasMoreItems; }
    bool IsLoading() const { return mIsLoading; }
    /// Yields how many entries were added. A page that adds none is the last one.
    QCoro::Task<int> LoadMoreItemsAsync();

private:
    IFileItemLoader& mDataLoader;
    FileViewItemList mItems;
    bool mHasMoreItems = false;
    bool mIsLoading = false;
    quint64 mClearCount = 0;
    /// Every entry ever inserted, so that removals cannot hide what a page has added.
    qint64 mInsertCount = 0;
};

} // namespace KelpaNuve
