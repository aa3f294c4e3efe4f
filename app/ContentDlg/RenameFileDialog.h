#pragma once

#include "app/ContentDlg/NameEntryDialog.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Asks for another name for a cloud file or folder.
class RenameFileDialog : public KelpaNuve::NameEntryDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RenameFileDialogState)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsDir MEMBER mIsDir CONSTANT)

public:
    RenameFileDialog(const QString& filePathOld, bool isDir);

    /// The full cloud path; empty when the dialog was cancelled.
    QString GetNewFilePath() const;

    bool CanConfirm() const override;

private:
    QString TypedPath() const;

    QString mFilePathOld;
    bool mIsDir;
};

} // namespace KelpaNuve
