/*
 * Keeps a limited number of thumbnail requests open for the rows in view. Walk takes back requests
 * of rows outside the range and then fills the free places in row order. End frees a place but
 * does not fill it, so Walk has to be called again to go on. When the timer runs out, FailAll
 * gives up the open requests and walks the last range once more.
 */
#include "app/models/ThumbnailWalk.h"

#include <algorithm>
#include <chrono>

namespace KelpaNuve {
namespace {

// An image waits for a silent server without end.
constexpr std::chrono::seconds TIME_OUT(60);

} // namespace

void ThumbnailWalk::Walk(int startIndex, int endIndex)
{
    mThumbImageStartIndex = startIndex;
    mThumbImageEndIndex = endIndex;
    const FileViewItemList shown = mItems.Items().mid(startIndex, endIndex - startIndex);
    // Comes before the loop, so that rows out of view give up their places first.
    CancelAllBut(shown);

    for (const auto& item : shown) {
        if (mLoading.size() == MAX_LOAD_THUMB_IMAGE_COUNT)
            break;
        // An item already requested or finished, or one without a thumbnail, takes no new place.
        if (!item->LoadThumbImage())
            continue;
        mLoading.append(item);
        mTimeOut.Start(TIME_OUT, TIME_OUT, [this] { FailAll(); });
        Announce(*item);
    }
    if (mLoading.isEmpty())
        mTimeOut.Stop();
}

void ThumbnailWalk::End(const QString& path, bool opened)
{
    const auto found = std::ranges::find(mLoading, path, &FileViewItem::Path);
    if (found == mLoading.end())
        return;
    // Taken out before the announcement, so that the place is already free if the view reacts at
    // once.
    const std::shared_ptr<FileViewItem> item = mLoading.takeAt(found - mLoading.begin());
    item->EndThumbImage(opened);
    Announce(*item);
}

void ThumbnailWalk::CancelAllBut(const FileViewItemList& shown)
{
    // Loops over a copy, because the body removes entries from mLoading.
    for (const auto& item : FileViewItemList(mLoading)) {
        if (shown.contains(item))
            continue;
        mLoading.removeOne(item);
        item->CancelThumbImage();
        Announce(*item);
    }
}

void ThumbnailWalk::FailAll()
{
    // Each End removes an entry, so the loop finishes. The items are then Failed, and the Walk
    // below passes over them to later rows.
    while (!mLoading.isEmpty())
        End(mLoading.first()->Path(), false);
    Walk(mThumbImageStartIndex, mThumbImageEndIndex);
}

void ThumbnailWalk::Announce(const FileViewItem& item)
{
    const FileViewItemList& items = mItems.Items();
    // Compares addresses, not paths. An item that has left the collection may still be in
    // mLoading; it is not found, and nothing is announced.
    const auto found = std::ranges::find(items, &item, &std::shared_ptr<FileViewItem>::get);
    if (found == items.end())
        return;
    mItems.Announce(static_cast<int>(found - items.begin()),
                    {FileViewIncItems::ThumbImgRole, FileViewIncItems::ThumbImgVisibilityRole,
                     FileViewIncItems::DefaultImgVisibilityRole, FileViewIncItems::ThumbImgDownloadEndRole});
}

} // namespace KelpaNuve
