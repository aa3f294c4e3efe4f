#pragma once

#include "app/models/transfer/FileTransItem.h"

namespace KelpaNuve {

/// A task of the upload list.
class FileUploadItem final : public FileTransItem
{
public:
    using FileTransItem::FileTransItem;

private:
    QString GetRunningStatusText() const override;
    QString GetErrorText(int code) const override;
};

} // namespace KelpaNuve
