#include "app/ContentDlg/RenameFileDialog.h"

#include "app/Utility.h"

namespace KelpaNuve {

RenameFileDialog::RenameFileDialog(const QString& filePathOld, bool isDir)
    : NameEntryDialog(Utility::GetServerFileName(filePathOld)), mFilePathOld(filePathOld), mIsDir(isDir)
{}

QString RenameFileDialog::GetNewFilePath() const
{
    return IsConfirmed() ? TypedPath() : QString();
}

bool RenameFileDialog::CanConfirm() const
{
    return NameEntryDialog::CanConfirm() && TypedPath() != mFilePathOld;
}

QString RenameFileDialog::TypedPath() const
{
    const QString folder = Utility::GetServerPapaDir(mFilePathOld);
    return (folder == "/" ? folder : folder + '/') + Name();
}

} // namespace KelpaNuve
