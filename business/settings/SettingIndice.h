#pragma once
// The names of the personal settings, spelled as existing databases hold them. A flag is "1" or "0".

namespace BusinessLogic::SettingIndice {

inline constexpr char DOWNLOAD_SECTION[] = "DownloadSeciton";
inline constexpr char DOWNLOAD_DIRECTORY_KEY[] = "DownloadDirectory";
inline constexpr char RECYCLE_SECTION[] = "RecycleSeciton";
inline constexpr char RECYCLE_SHOW_PROMPT_KEY[] = "ShowPrompt";
inline constexpr char TRANSFER_SECTION[] = "TransferSeciton";
inline constexpr char TRANSFER_SHOW_KEEP_APP_FOREGROUND_KEY[] = "ShowKeepAppForeground";

} // namespace BusinessLogic::SettingIndice
