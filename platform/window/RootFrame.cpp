/*
 * Keeps the page's name and stores it before the signal, so slots read the new one.
 */
#include "platform/window/RootFrame.h"

namespace Platform {

void RootFrame::Navigate(const QString& page)
{
    if (page == mCurrentPage)
        return;
    mCurrentPage = page;
    Q_EMIT currentPageChanged();
}

void RootFrame::Activate()
{
    Q_EMIT activationRequested();
}

} // namespace Platform
