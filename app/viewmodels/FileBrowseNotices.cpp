/*
 * Shows the browse page's message dialogs and waits for the user's databases on behalf of the
 * transfers. Show turns a notice's keys into localized text; AwaitDatabases reports a failed
 * opening through it, but stays silent when the wait was cancelled.
 */
#include "app/viewmodels/FileBrowseNotices.h"

#include "app/LocalizedStrings.h"
#include "business/account/IAppLogicCenter.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Errors.h"
#include "platform/ServiceLocator.h"

#include <exception>
#include <utility>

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

QCoro::Task<bool> AwaitDatabases(QObject* owner)
{
    using BusinessLogic::AppLogicCenter::IAppLogicCenter;

    try {
        // Inside the try, so that a failed lookup or start is handled like a failed wait.
        QCoro::Task<void> ready = Platform::ServiceLocator::Get<IAppLogicCenter>()->WhenReady();
        co_await Platform::WhileAlive(owner, std::move(ready));
        co_return true;
    } catch (const Platform::OperationCancelled&) {
        // The user has signed out.
        co_return false;
    } catch (const std::exception& failure) {
        CommonLib::Logger::E("FileBrowseNotices", failure);
    }
    // Outside the handler because C++ allows no co_await within a catch block.
    co_await Show(owner, NO_DATABASES);
    co_return false;
}

} // namespace KelpaNuve::FileBrowseNotices
