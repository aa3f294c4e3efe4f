#include "app/ContentDlg/CloudDirectorySelectDialog.h"

#include "platform/Async.h"

namespace KelpaNuve {

CloudDirectorySelectDialog::CloudDirectorySelectDialog()
{
    connect(mCloudDirSelectViewModel, &CloudDirectorySelectViewModel::viewChanged, this,
            &CloudDirectorySelectDialog::canConfirmChanged);
    Platform::Spawn(mCloudDirSelectViewModel->OpenDirectory(ROOT_DIR));
}

} // namespace KelpaNuve
