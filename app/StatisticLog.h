#pragma once
// The interface's one door to the usage statistics. Without a statistics service nothing happens.

#include <QCoro/QCoroTask>

namespace KelpaNuve::StatisticLog {

enum class Upload { Later, AtOnce };

/// One counted action. Calling it, as in StatisticLog::AddClickSettingItem(), adds one to its key.
struct Counter
{
    const char* key;
    Upload upload = Upload::Later;

    void operator()() const;
};

inline constexpr Counter AddClientBootItem{"kelpanuve_uwp_client_boot", Upload::AtOnce};
inline constexpr Counter AddLogoutUserItem{"logout_user", Upload::AtOnce};
inline constexpr Counter AddSetNewDownloadPathItem{"download_path_set_new"};
inline constexpr Counter AddRefreshFileListItem{"click_refresh_file_list"};
inline constexpr Counter AddClickFileThumbModeItem{"click_file_thumb_mode"};
inline constexpr Counter AddClickFileListModeItem{"click_file_list_mode"};
inline constexpr Counter AddSortFileByNameItem{"click_file_sort_by_name"};
inline constexpr Counter AddSortFileByTimeItem{"click_file_sort_by_time"};
inline constexpr Counter AddClickFileListRootItem{"click_file_list_root"};
inline constexpr Counter AddClearDownloadItem{"click_download_clear"};
inline constexpr Counter AddClearUploadItem{"click_upload_clear"};
inline constexpr Counter AddOpenDownloadDirItem{"click_download_open_dir"};
inline constexpr Counter AddOpenDownloadFileItem{"click_download_open_file"};
inline constexpr Counter AddClickTamberTabItem{"click_tamber_tab"};
inline constexpr Counter AddClickTransferTabItem{"click_transfer_tab"};
inline constexpr Counter AddClickRecycleItem{"click_recycle"};
inline constexpr Counter AddClickSettingItem{"click_setting"};
inline constexpr Counter AddClickRegisterAccountItem{"click_register_account"};
inline constexpr Counter AddDownloadFileFailItem{"download_file_fail"};
inline constexpr Counter AddDownloadFileSucclItem{"DTDownloadFiles"};
inline constexpr Counter AddUploadFileFailItem{"upload_file_fail"};

/// Saves the counts that are not uploaded yet.
QCoro::Task<void> Commit();
/// Asks the service to upload what it holds.
void UploadCacheLog();

} // namespace KelpaNuve::StatisticLog
