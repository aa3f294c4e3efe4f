#include "app/ContentDlg/MessageDialog.h"

#include "app/LocalizedStrings.h"

#include <utility>

namespace KelpaNuve {

MessageDialog::MessageDialog(QString title, QString message, const QString& okText, QString cancelText,
                             EMessageDialogMode mode)
    : mTitle(std::move(title)),
      mMessage(std::move(message)),
      mOkText(okText.isEmpty() ? LocalizedStrings::GetString("MESSAGEDIALOG_BUTTON_OK_DEFAULT") : okText),
      mCancelText(std::move(cancelText)),
      mMode(mode)
{}

} // namespace KelpaNuve
