#pragma once

namespace BusinessLogic::FileManager {

/// The order of a folder listing.
enum class EFileListSortType {
    FILELIST_SORT_BY_FILENAME = 0,
    FILELIST_SORT_BY_SIZE = 1,
    FILELIST_SORT_BY_MODIFYTIME = 2,
};

} // namespace BusinessLogic::FileManager
