#pragma once

#include "app/models/FileViewIncItems.h"
#include "platform/Timer.h"

#include <QString>

namespace KelpaNuve {

/// Requests the thumbnails of a file view in the order of its rows, a few at a time.
///
/// A thumbnail is loaded by its row's image, and only the rows on screen have one. So the walk covers just those, and
/// takes a request back when its row leaves the screen: no end would ever be reported for it.
class ThumbnailWalk
{
public:
    static constexpr int MAX_LOAD_THUMB_IMAGE_COUNT = 5;

    explicit ThumbnailWalk(FileViewIncItems& items) : mItems(items) {}

    /// Goes on over the rows from `startIndex` up to, and not including, `endIndex`.
    void Walk(int startIndex, int endIndex);
    /// Records the outcome of a request, which frees its place for the next Walk. Any other path is ignored.
    void End(const QString& path, bool opened);

private:
    void CancelAllBut(const FileViewItemList& shown);
    void FailAll();
    void Announce(const FileViewItem& item);

    FileViewIncItems& mItems;
    FileViewItemList mLoading;
    int mThumbImageStartIndex = 0;
    int mThumbImageEndIndex = 0;
    Platform::Timer mTimeOut;
};

} // namespace KelpaNuve
