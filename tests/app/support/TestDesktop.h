#pragma once

#include "platform/ServiceLocator.h"
#include "platform/window/DialogQueue.h"
#include "platform/window/FilePicker.h"
#include "platform/window/Launcher.h"
#include "platform/window/RootFrame.h"
#include "platform/window/TileUpdater.h"
#include "platform/window/ToastNotifier.h"
#include "tests/support/Waiting.h"

#include <QStringList>

#include <memory>
#include <source_location>
#include <stdexcept>

namespace Testing {

/// Opens nothing, and keeps the addresses in their encoded form.
struct RecordingLauncher final : Platform::ILauncher
{
    bool Open(const QUrl& address) override
    {
        opened << address.toString(QUrl::FullyEncoded);
        return true;
    }

    QStringList opened;
};

/// Answers at once with what the test has put here; at first that is a cancelled choice.
struct ScriptedPicker final : Platform::IFilePicker
{
    QCoro::Task<QStringList> PickMultipleFiles(QString /*title*/) override
    {
        ++shownCount;
        co_return files;
    }

    QCoro::Task<QString> PickSingleFolder(QString /*title*/, QString /*commitButtonText*/) override
    {
        ++shownCount;
        co_return folder;
    }

    QStringList files;
    QString folder;
    int shownCount = 0;
};

/// The window-bound services, for a fixture to inherit: the real root frame and dialog queue, neither of which needs a
/// window, with a launcher and a picker that keep away from the desktop.
class TestDesktop
{
protected:
    TestDesktop()
    {
        using namespace Platform;
        ServiceLocator::Register<RootFrame>(mRootFrame);
        ServiceLocator::Register<DialogQueue>(std::make_shared<DialogQueue>());
        ServiceLocator::Register<ILauncher>(mLauncher);
        ServiceLocator::Register<IFilePicker>(mPicker);
        ServiceLocator::Register<ToastNotifier>(std::make_shared<ToastNotifier>());
        ServiceLocator::Register<TileUpdater>(std::make_shared<TileUpdater>());
    }

    /// Null while no dialog is open.
    static Platform::ContentDialog* CurrentDialog()
    {
        return Platform::ServiceLocator::Get<Platform::DialogQueue>()->Current();
    }

    /// The next dialog to open, which must be of that class. Confirm and Hide press its buttons.
    template <typename Dialog>
    static Dialog& WaitForDialog(std::source_location caller = std::source_location::current())
    {
        WaitUntil(CurrentDialog, caller);
        if (auto* dialog = qobject_cast<Dialog*>(CurrentDialog()))
            return *dialog;
        throw std::runtime_error("Another dialog opened: " + CurrentDialog()->LayoutName().toStdString());
    }

    const std::shared_ptr<Platform::RootFrame> mRootFrame = std::make_shared<Platform::RootFrame>();
    const std::shared_ptr<RecordingLauncher> mLauncher = std::make_shared<RecordingLauncher>();
    const std::shared_ptr<ScriptedPicker> mPicker = std::make_shared<ScriptedPicker>();
};

} // namespace Testing
