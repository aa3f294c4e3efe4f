#pragma once

#include <QObject>

#include <memory>

class QWindow;

namespace Platform {

class TileUpdater;

/// Shows the application's tile as the window's icon in the tray, with the tile's texts as its tooltip. Looking for a
/// tray waits for the desktop, so nothing happens before Show.
class TileTrayIcon : public QObject
{
    Q_OBJECT

public:
    TileTrayIcon(const QWindow& window, std::shared_ptr<const TileUpdater> tile);

    /// Does nothing where there is no tray.
    void Show();
    QString ToolTip() const;

Q_SIGNALS:
    void activated();

private:
    const QWindow& mWindow;
    std::shared_ptr<const TileUpdater> mTile;
};

} // namespace Platform
