/*
 * Derives what a view shows from the file's record each time it is asked, and tracks the state of
 * the thumbnail. No picture is fetched here: LoadThumbImage just moves the state to Requested,
 * after which ThumbImg returns an address instead of an empty text.
 */
#include "app/models/FileViewItem.h"

#include "app/models/ModelHelper.h"
#include "app/viewmodels/FileManagerUtility.h"

namespace KelpaNuve {

using namespace BusinessLogic::FileManager;

QString FileViewItem::Name() const
{
    return ModelHelper::GetDisplayName(Path());
}

QString FileViewItem::Size() const
{
    return FileMeta().isdir == 0 ? ModelHelper::GetDisplaySize(FileMeta().size) : QString();
}

QString FileViewItem::ModifyTime() const
{
    return ModelHelper::GetDisplayTime(FileMeta().mtime);
}

QString FileViewItem::ThumbImg() const
{
    // Dereferencing thumbs relies on LoadThumbImage having checked it, so EndThumbImage must
    // follow a successful request.
    return mThumb == Thumb::Requested || mThumb == Thumb::Opened ? ChooseThumb(*FileMeta().thumbs) : QString();
}

bool FileViewItem::LoadThumbImage()
{
    const std::optional<Thumbnails>& thumbs = FileMeta().thumbs;
    // A failed thumbnail is not asked for again, because Failed is not NotRequested;
    // CancelThumbImage is what makes a new request possible.
    if (mThumb != Thumb::NotRequested || !IsNeedLoadThumb() || !thumbs || ChooseThumb(*thumbs).isEmpty())
        return false;
    mThumb = Thumb::Requested;
    return true;
}

void FileViewItem::OnNameClicked() const
{
    if (IsDir())
        FileManagerUtility::SendBrowseMessage(Path());
}

bool FileViewItem::IsNeedLoadThumb() const
{
    return FileMeta().category == CATEGORY_MOV || FileMeta().category == CATEGORY_PIC;
}

QString FileListViewItem::DefaultImg() const
{
    return ModelHelper::GetFileTypeListIcon(FileMeta().isdir != 0, Path());
}

QString FileGridViewItem::DefaultImg() const
{
    return ModelHelper::GetFileTypeGridIcon(FileMeta().isdir != 0, Path());
}

} // namespace KelpaNuve
