/*
 * Keeps dialogs in order of arrival, with the first as the open one, and announces each change of
 * that first place.
 */
#include "platform/window/DialogQueue.h"

namespace Platform {

void DialogQueue::Add(ContentDialog* dialog)
{
    mDialogs.append(dialog);
    if (dialog == Current())
        AnnounceCurrent();
}

void DialogQueue::Remove(ContentDialog* dialog)
{
    const bool wasOpen = dialog == Current();
    // Sent while the dialog is still Current; one that was only waiting leaves without it.
    if (wasOpen)
        Q_EMIT dialog->closing();
    mDialogs.removeOne(dialog);
    if (wasOpen)
        AnnounceCurrent();
}

void DialogQueue::AnnounceCurrent()
{
    Q_EMIT currentChanged();
    if (ContentDialog* dialog = Current())
        Q_EMIT dialog->opened();
}

} // namespace Platform
