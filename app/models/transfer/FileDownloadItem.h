#pragma once

#include "app/models/transfer/FileTransItem.h"

namespace KelpaNuve {

/// A task of the download list.
class FileDownloadItem final : public FileTransItem
{
public:
    using FileTransItem::FileTransItem;

    /// Once completed, the name that the file got on this computer.
    QString Name() const override;

private:
    QString GetErrorText(int code) const override;
};

} // namespace KelpaNuve
