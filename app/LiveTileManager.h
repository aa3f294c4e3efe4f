#pragma once
// Keeps the application's tile current with the user's name and cloud space. A tile that cannot be written is logged
// and troubles no caller.

#include <QCoro/QCoroTask>

namespace KelpaNuve::LiveTileManager {

QCoro::Task<void> UpdateAppTiles();
void ClearAppTiles();

} // namespace KelpaNuve::LiveTileManager
