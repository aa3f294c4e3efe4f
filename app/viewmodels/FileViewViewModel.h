#pragma once

#include "app/models/FileViewIncItems.h"
#include "app/models/FileViewItem.h"
#include "app/models/ThumbnailWalk.h"
#include "app/viewmodels/IFileItemLoader.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace KelpaNuve {

/// One view of a folder's entries: it keeps duplicates out, holds the selection, and loads the thumbnails and further
/// pages that the rows on screen call for.
class FileViewViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(KelpaNuve::FileViewIncItems* FileViewItems READ FileViewItems CONSTANT)
    Q_PROPERTY(ESelectMode SelectMode READ SelectMode NOTIFY selectModeChanged)
    Q_PROPERTY(Platform::Visibility ViewVisibility READ ViewVisibility NOTIFY viewVisibilityChanged)

public:
    enum class ESelectMode { None = 0, Multiple = 2 };
    Q_ENUM(ESelectMode)

    FileViewIncItems* FileViewItems() const { return mFileViewItems; }
    ESelectMode SelectMode() const { return mSelectMode; }
    Platform::Visibility ViewVisibility() const { return mViewVisibility; }

    // A change of either clears the selection.
    void SetSelectMode(ESelectMode mode);
    void SetViewVisibility(Platform::Visibility visibility);

    /// Appends the entries in one step, except that the application folder goes first.
    void AddFileItem(const QList<FileViewItem::Record>& records);
    void InsertItemFront(const FileViewItem::Record& record);
    void RemoveFileItem(const QString& path);
    void UpdateItemPath(const QString& oldPath, const QString& newPath);
    void ClearFileItem();

    bool Contains(const QString& path) const { return mSetFilePath.contains(path); }
    int GetFileItemCount() const { return mFileViewItems->rowCount(); }
    FileViewItemList GetSelectItems() const;
    int GetSelectItemCount() const { return static_cast<int>(GetSelectItems().size()); }

    /// These rows have joined and left the selection.
    void OnSelectionChanged(const QList<int>& added, const QList<int>& removed);
    void StartLoadThumbImage();
    void LoadThumbImageEnd(const QString& path, bool opened);

    /// The view has room on screen for the rows from `first` up to, and not including, `end`.
    Q_INVOKABLE void ShowRows(int first, int end);
    /// In browse mode, opens a folder or asks for a file's preview. The grid's clicks come here too.
    Q_INVOKABLE void ListViewItemClick(int row) const;
    /// In edit mode, selects or deselects the entry.
    Q_INVOKABLE void FileViewSelectionChanged(int row);
    Q_INVOKABLE void ImageThumbImageOpened(const QString& path) { LoadThumbImageEnd(path, true); }
    Q_INVOKABLE void ImageThumbImageFailed(const QString& path) { LoadThumbImageEnd(path, false); }

Q_SIGNALS:
    void selectModeChanged();
    void viewVisibilityChanged();

protected:
    FileViewViewModel(IFileItemLoader& loader, Platform::Visibility visibility, QObject* parent);

    virtual std::shared_ptr<FileViewItem> CreateFileViewItem(FileViewItem::Record record) const = 0;

private:
    /// Enters the path into the set, unless it is there already.
    bool Admit(const QString& path);
    void SetSelected(const QList<int>& rows, bool isSelected);
    void ClearSelection();
    void FollowShownRows();
    bool NeedsMoreItems() const;
    QCoro::Task<void> LoadMoreItems();

    FileViewIncItems* const mFileViewItems;
    QSet<QString> mSetFilePath;
    ESelectMode mSelectMode = ESelectMode::None;
    Platform::Visibility mViewVisibility;
    ThumbnailWalk mThumbnails;
    int mFirstShownRow = 0;
    int mShownRowsEnd = 0;
};

/// The list, which shows at first.
class FileListViewModel final : public FileViewViewModel
{
public:
    FileListViewModel(IFileItemLoader& loader, QObject* parent)
        : FileViewViewModel(loader, Platform::Visibility::Visible, parent)
    {}

private:
    std::shared_ptr<FileViewItem> CreateFileViewItem(FileViewItem::Record record) const override
    {
        return std::make_shared<FileListViewItem>(std::move(record));
    }
};

class FileGridViewModel final : public FileViewViewModel
{
public:
    FileGridViewModel(IFileItemLoader& loader, QObject* parent)
        : FileViewViewModel(loader, Platform::Visibility::Collapsed, parent)
    {}

private:
    std::shared_ptr<FileViewItem> CreateFileViewItem(FileViewItem::Record record) const override
    {
        return std::make_shared<FileGridViewItem>(std::move(record));
    }
};

} // namespace KelpaNuve
