#include "platform/window/TileTrayIcon.h"

#include "platform/window/TileUpdater.h"

#include <QSystemTrayIcon>
#include <QWindow>

#include <utility>

namespace Platform {

TileTrayIcon::TileTrayIcon(const QWindow& window, std::shared_ptr<const TileUpdater> tile)
    : mWindow(window), mTile(std::move(tile))
{}

void TileTrayIcon::Show()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;

    auto* icon = new QSystemTrayIcon(mWindow.icon(), this);
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT activated();
    });
    connect(mTile.get(), &TileUpdater::textsChanged, icon, [this, icon] { icon->setToolTip(ToolTip()); });
    icon->setToolTip(ToolTip());
    icon->show();
}

// Qt decides by the first line whether a tooltip is markup, so that line is never text from outside.
QString TileTrayIcon::ToolTip() const
{
    return (QStringList{mWindow.title()} + mTile->Texts()).join('\n');
}

} // namespace Platform
