#pragma once

#include "business/files/FileListItem.h"
#include "platform/window/Visibility.h"

#include <QList>
#include <QString>

#include <memory>

namespace KelpaNuve {

/// One cloud entry as a file view shows it. A folder may hold many thousands, so it is a plain record that works its
/// texts out when asked, and its collection announces its changes.
class FileViewItem
{
public:
    /// Shared with the other view's item of the same file.
    using Record = std::shared_ptr<BusinessLogic::FileManager::FileListItem>;

    explicit FileViewItem(Record record) : mFileListItem(std::move(record)) {}
    virtual ~FileViewItem() = default;
    Q_DISABLE_COPY_MOVE(FileViewItem)

    const BusinessLogic::FileManager::FileListItem& FileMeta() const { return *mFileListItem; }
    const QString& Path() const { return mFileListItem->path; }
    void SetPath(const QString& path) { mFileListItem->path = path; }
    bool IsDir() const { return mFileListItem->isdir == 1; }

    QString Name() const;
    /// Empty for a folder.
    QString Size() const;
    QString ModifyTime() const;
    /// The icon of the file's type.
    virtual QString DefaultImg() const = 0;

    bool IsSelected() const { return mIsChecked; }
    void SetSelected(bool isSelected) { mIsChecked = isSelected; }

    /// The thumbnail's address from its request on; empty again if it failed.
    QString ThumbImg() const;
    Platform::Visibility ThumbImgVisibility() const { return Platform::VisibleIf(mThumb == Thumb::Opened); }
    Platform::Visibility DefaultImgVisibility() const { return Platform::VisibleIf(mThumb != Thumb::Opened); }
    bool ThumbImgDownloadEnd() const { return mThumb == Thumb::Opened || mThumb == Thumb::Failed; }

    /// Requests the thumbnail, if there is one and it has not been requested, and tells whether it did.
    bool LoadThumbImage();
    void EndThumbImage(bool opened) { mThumb = opened ? Thumb::Opened : Thumb::Failed; }
    /// Takes an unfinished request back, so that it can be made again.
    void CancelThumbImage() { mThumb = Thumb::NotRequested; }

    /// Opens a folder; does nothing for a file.
    void OnNameClicked() const;

protected:
    /// The preview of the size that suits the view.
    virtual QString ChooseThumb(const BusinessLogic::FileManager::Thumbnails& thumbs) const { return thumbs.icon; }
    bool IsNeedLoadThumb() const;

private:
    enum class Thumb : quint8 { NotRequested, Requested, Opened, Failed };

    Record mFileListItem;
    bool mIsChecked = false;
    Thumb mThumb = Thumb::NotRequested;
};

using FileViewItemList = QList<std::shared_ptr<FileViewItem>>;

/// A row of the list view.
class FileListViewItem final : public FileViewItem
{
public:
    using FileViewItem::FileViewItem;

    QString DefaultImg() const override;
};

/// A tile of the grid view, with the bigger icon and preview.
class FileGridViewItem final : public FileViewItem
{
public:
    using FileViewItem::FileViewItem;

    QString DefaultImg() const override;

private:
    QString ChooseThumb(const BusinessLogic::FileManager::Thumbnails& thumbs) const override { return thumbs.url1; }
};

} // namespace KelpaNuve
