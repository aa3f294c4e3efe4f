/*
 * Carries a dialog from the queue to its result. The promise in mClosed exists only while the
 * dialog waits or is open, so Confirm and Hide also use it as their flag. Hide takes the dialog
 * out of the queue before it ends the wait.
 */
#include "platform/window/ContentDialog.h"

#include "platform/Async.h"
#include "platform/ServiceLocator.h"
#include "platform/window/DialogQueue.h"

#include <utility>

namespace Platform {

ContentDialog::~ContentDialog()
{
    // The queue holds a plain pointer, which must not outlive the dialog.
    LeaveQueue();
}

QCoro::Task<void> ContentDialog::ShowAsync(QObject* owner)
{
    const std::shared_ptr<DialogQueue> queue = ServiceLocator::Get<DialogQueue>();
    connect(owner, &QObject::destroyed, this, &ContentDialog::Hide);
    connect(queue.get(), &QObject::destroyed, this, &ContentDialog::Hide);
    QCoro::Task<void> closed = WhileAlive(owner, mClosed.emplace().Wait());
    // Queued last, since Add may open the dialog at once.
    queue->Add(this);
    return closed;
}

void ContentDialog::Confirm()
{
    if (!mClosed || !CanConfirm())
        return;
    mIsConfirmed = true;
    Hide();
}

void ContentDialog::Hide()
{
    // Emptied first, so a Hide that closing sets off does nothing.
    if (const std::optional<Promise<>> closed = std::exchange(mClosed, std::nullopt)) {
        LeaveQueue();
        closed->Resolve();
    }
}

QString ContentDialog::LayoutName() const
{
    return QString(metaObject()->className()).section("::", -1);
}

void ContentDialog::LeaveQueue()
{
    if (const std::shared_ptr<DialogQueue> queue = ServiceLocator::Find<DialogQueue>())
        queue->Remove(this);
}

} // namespace Platform
