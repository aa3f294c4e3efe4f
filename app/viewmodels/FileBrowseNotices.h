#pragma once
// The message dialogs of the browse page whose answer does not matter: why an operation is refused, and one hint.

#include "app/ContentDlg/MessageDialog.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace KelpaNuve::FileBrowseNotices {

struct Notice
{
    const char* titleKey;
    /// Null when the title says it all.
    const char* textKey = nullptr;
    EMessageDialogMode mode = EMessageDialogMode::OK;
};

inline constexpr Notice CREATE_DOTS{"MESSAGE_TITLE_FORBID_CREATEDIR", "MESSAGE_TIP_FORBID_DOT_FILENAME",
                                    EMessageDialogMode::OKCANCEL};
inline constexpr Notice RENAME_TO_DOTS{"MESSAGE_TITLE_FORBID_RENAME", "MESSAGE_TIP_FORBID_DOT_FILENAME",
                                       EMessageDialogMode::OKCANCEL};
inline constexpr Notice RENAME_APP_FOLDER{"MESSAGE_TITLE_FORBID_RENAME", "MESSAGE_FORBID_RENAME_APP_DREICOTRY"};
inline constexpr Notice DELETE_TOO_MANY{"MESSAGE_TITLE_OP_FILE_COUNT_EXCEED_LIMIT",
                                        "MESSAGE_DELETE_FILE_COUNT_EXCEED_LIMIT"};
inline constexpr Notice DELETE_APP_FOLDER{"MESSAGE_TITLE_FORBID_DELETE", "MESSAGE_FORBID_DELETE_APP_DREICOTRY"};
inline constexpr Notice MOVE_TOO_MANY{"MESSAGE_TITLE_OP_FILE_COUNT_EXCEED_LIMIT",
                                      "MESSAGE_MOVE_FILE_COUNT_EXCEED_LIMIT"};
inline constexpr Notice MOVE_APP_FOLDER{"MESSAGE_TITLE_FORBID_MOVE", "MESSAGE_FORBID_MOVE_APP_DREICOTRY"};
inline constexpr Notice MOVE_INTO_SAME_FOLDER{"MESSAGE_TITLE_FORBID_MOVE",
                                              "TOAST_MOVE_FAIL_TARGET_DIR_SAME_AS_CURRENT"};
inline constexpr Notice DOWNLOAD_FOLDER{"MESSAGE_TITLE_DIRECTORY_DOWNLOAD_NOT_SUPPORT"};
inline constexpr Notice UPLOAD_TOO_MANY{"MESSAGE_TITLE_ADD_UPLOAD_FAIL", "MESSAGE_TIP_UPLOAD_EXCEED_LIMIT"};
inline constexpr Notice NO_DATABASES{"MESSAGE_TITLE_TRANSFER_UNAVAILABLE", "MESSAGE_TIP_TRANSFER_UNAVAILABLE"};
inline constexpr Notice KEEP_APP_FOREGROUND{"MESSAGE_TITLE_KEEP_APP_FOREGROUND", "MESSAGE_TIP_KEEP_APP_FOREGROUND"};

/// Ends when the dialog has closed. The limit goes into a text that names one.
QCoro::Task<void> Show(QObject* owner, Notice notice, qint64 limit = 0);

/// Waits for the user's databases, which every transfer needs, and yields whether they are open. If they could not be
/// opened, the user has been told so.
QCoro::Task<bool> AwaitDatabases(QObject* owner);

} // namespace KelpaNuve::FileBrowseNotices
