#pragma once

#include "business/files/FileListItem.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace KelpaNuve {

using FileListItems = QList<BusinessLogic::FileManager::FileListItem>;

/// Where a file view gets the further pages of a large folder from.
class IFileItemLoader
{
public:
    virtual ~IFileItemLoader() = default;

    /// The page that follows the `start` entries shown; empty at the folder's end and after a failure.
    virtual QCoro::Task<FileListItems> LoadMoreItem(quint32 start) = 0;
    /// Shows the loaded entries, in every view.
    virtual void InsertLoadItem(const FileListItems& items) = 0;
};

} // namespace KelpaNuve
