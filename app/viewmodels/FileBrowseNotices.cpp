#include "app/viewmodels/FileBrowseNotices.h"

#include "app/LocalizedStrings.h"

namespace KelpaNuve::FileBrowseNotices {

QCoro::Task<void> Show(QObject* owner, Notice notice, qint64 limit)
{
    using LocalizedStrings::GetString;

    const bool hasCancel = notice.mode == EMessageDialogMode::OKCANCEL;
    MessageDialog dialog(GetString(notice.titleKey), notice.textKey ? GetString(notice.textKey, {limit}) : QString(),
                         hasCancel ? GetString("MESSAGEDIALOG_OK") : QString(),
                         hasCancel ? GetString("MESSAGEDIALOG_CANCEL") : QString(), notice.mode);
    co_await dialog.ShowAsync(owner);
}

} // namespace KelpaNuve::FileBrowseNotices
