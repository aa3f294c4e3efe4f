<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Edited by hand, one key a line. Every key goes into each language's file. -->
<TS version="2.1" language="en">
<context>
<name></name>

<!-- Application and folders -->
<message id="APP_FOLDER_NAME"><translation>My apps</translation></message>
<message id="ROOT_FOLDER_NAME"><translation>All files</translation></message>
<message id="FOLDERPICKER_COMMIT_BUTTON"><translation>Choose folder</translation></message>
<message id="FOLDERPICKER_TITLE"><translation>Choose the download folder</translation></message>
<message id="UPLOADPICKER_TITLE"><translation>Choose files to upload</translation></message>

<!-- Common to all pages -->
<message id="COMMON_BUSY"><translation>Working</translation></message>
<message id="COMMON_CLOSE"><translation>Close</translation></message>
<message id="COMMON_MORE"><translation>More</translation></message>
<message id="COMMON_PROGRESS"><translation>Progress</translation></message>
<message id="COMMON_SCROLL_BAR"><translation>Scroll bar</translation></message>

<!-- Tile and tray -->
<message id="TILE_KELPANUVE_APP_NAME"><translation>KelpaNuve</translation></message>
<message id="TILE_KELPANUVE_MEDIUMTILE_TIP1"><translation>Used: {0}</translation></message>
<message id="TILE_KELPANUVE_MEDIUMTILE_TIP2"><translation>Total: {0}</translation></message>
<message id="TILE_KELPANUVE_WIDETILE_TIP"><translation>{0} of {1} used</translation></message>

<!-- Login page -->
<message id="LOGINPAGE_ACCOUNT_PALCEHODER"><translation>Phone, email or user name</translation></message>
<message id="LOGINPAGE_CHANGE_VCODE"><translation>New code</translation></message>
<message id="LOGINPAGE_FORGET_PASSWORD"><translation>Forgot password?</translation></message>
<message id="LOGINPAGE_INPUT_VCODE_TIP"><translation>Enter the code shown in the picture.</translation></message>
<message id="LOGINPAGE_LOADING"><translation>Signing in…</translation></message>
<message id="LOGINPAGE_LOGIN"><translation>Sign in</translation></message>
<message id="LOGINPAGE_LOGIN_PROTECT_TIP"><translation>This account has sign-in protection. Verify your identity on the website, then try again.</translation></message>
<message id="LOGINPAGE_LOGIN_TOO_MUCH_TIP"><translation>Too many sign-in attempts. Try again later.</translation></message>
<message id="LOGINPAGE_NETWORK_ERROR_TIP"><translation>Can’t reach the service. Check your connection and try again.</translation></message>
<message id="LOGINPAGE_PASSWORD_ERROR_TIP"><translation>That password isn’t right.</translation></message>
<message id="LOGINPAGE_PASSWORD_PALCEHODER"><translation>Password</translation></message>
<message id="LOGINPAGE_REGISTER_ACCOUNT"><translation>Create account</translation></message>
<message id="LOGINPAGE_SERVER_ERROR_TIP"><translation>Couldn’t sign in. Try again later.</translation></message>
<message id="LOGINPAGE_SUBTITLE"><translation>Sign in to reach your files</translation></message>
<message id="LOGINPAGE_USERNAME_FORMAT_ERROR_TIP"><translation>That isn’t a valid phone number, email address or user name.</translation></message>
<message id="LOGINPAGE_USERNAME_NOTEXIST_ERROR_TIP"><translation>There’s no account with that name.</translation></message>
<message id="LOGINPAGE_USERNAME_NOT_ACTIVATE_TIP"><translation>This account isn’t active yet. Follow the link in your activation email.</translation></message>
<message id="LOGINPAGE_VCODE_ERROR_TIP"><translation>That code doesn’t match the picture.</translation></message>
<message id="LOGINPAGE_VCODE_IMAGE"><translation>Picture of the verification code</translation></message>
<message id="LOGINPAGE_VERIFYCODE_PALCEHODER"><translation>Verification code</translation></message>
<message id="LOGINWAYSELECTDLG_PHONE_WAY"><translation>It’s my phone number</translation></message>
<message id="LOGINWAYSELECTDLG_TITLE"><translation>Phone number or user name?</translation></message>
<message id="LOGINWAYSELECTDLG_USERNAME_WAY"><translation>It’s my user name</translation></message>

<!-- Side bar -->
<message id="MAINPAGE_SIGNING_OUT"><translation>Signing out…</translation></message>
<message id="SIDEBAR_FILES"><translation>Files</translation></message>
<message id="SIDEBAR_RECYCLE_BIN"><translation>Recycle bin</translation></message>
<message id="SIDEBAR_SECTIONS"><translation>Sections</translation></message>
<message id="SIDEBAR_SETTINGS"><translation>Settings</translation></message>
<message id="SIDEBAR_TRANSFERS"><translation>Transfers</translation></message>
<message id="SIDEBAR_TRANSFERS_RUNNING"><translation>Transfers in progress</translation></message>

<!-- Browse page -->
<message id="MAINPAGE_BROWSE_COLUMN_MODIFIED"><translation>Modified</translation></message>
<message id="MAINPAGE_BROWSE_COLUMN_NAME"><translation>Name</translation></message>
<message id="MAINPAGE_BROWSE_COLUMN_SIZE"><translation>Size</translation></message>
<message id="MAINPAGE_BROWSE_EMPTY_TIP"><translation>This folder is empty</translation></message>
<message id="MAINPAGE_BROWSE_EMPTY_UPLOAD_BUTTON"><translation>Upload files</translation></message>
<message id="MAINPAGE_BROWSE_ERROR_TIP_FILE_NOT_EXIST"><translation>This folder no longer exists.</translation></message>
<message id="MAINPAGE_BROWSE_ERROR_TIP_NETWORK_FAIL"><translation>Couldn’t load this folder. Check your connection and try again.</translation></message>
<message id="MAINPAGE_BROWSE_FILE_LIST"><translation>Files and folders</translation></message>
<message id="MAINPAGE_BROWSE_FOLDER"><translation>Folder</translation></message>
<message id="MAINPAGE_BROWSE_LOADINGVIEW_PROGRESS"><translation>Loading…</translation></message>
<message id="MAINPAGE_BROWSE_PATH"><translation>Current folder</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_CREATE"><translation>Creating folder…</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_DELETE"><translation>Deleting…</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_MOVE"><translation>Moving…</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_RENAME"><translation>Renaming…</translation></message>
<message id="MAINPAGE_BROWSE_REFRESH_BUTTON"><translation>Try again</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_CREATEFOLDER"><translation>New folder</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_DELETE"><translation>Delete</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_DOWNLOAD"><translation>Download</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_EDIT"><translation>Select</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_GRIDVIEW"><translation>Grid view</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_LISTVIEW"><translation>List view</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_MOVE"><translation>Move</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_QUIT_EDIT"><translation>Done</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_REFRESH"><translation>Refresh</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_RENAME"><translation>Rename</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_SORTBYNAME"><translation>Sort by name</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_SORTBYTIME"><translation>Sort by date</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_UPLOAD"><translation>Upload</translation></message>

<!-- Dialogs -->
<message id="AUTOUPDATETIPDLG_BTNCANCEL"><translation>Not now</translation></message>
<message id="AUTOUPDATETIPDLG_BTNUPGRADE"><translation>Get the update</translation></message>
<message id="AUTOUPDATETIPDLG_DETAILS"><translation>What’s new</translation></message>
<message id="AUTOUPDATETIPDLG_SUBTILE"><translation>What’s new in version {0}:</translation></message>
<message id="AUTOUPDATETIPDLG_TILE"><translation>An update is available</translation></message>
<message id="CLOUDDIRSELECTDIALOG_BUTTONCANCEL"><translation>Cancel</translation></message>
<message id="CLOUDDIRSELECTDIALOG_BUTTONMOVE"><translation>Move here</translation></message>
<message id="CLOUDDIRSELECTDIALOG_EMPTY_TIP"><translation>No folders in here</translation></message>
<message id="CLOUDDIRSELECTDIALOG_ERROR_TIP"><translation>Couldn’t load the folders.</translation></message>
<message id="CLOUDDIRSELECTDIALOG_FOLDER_LIST"><translation>Folders</translation></message>
<message id="CLOUDDIRSELECTDIALOG_LOADING"><translation>Loading folders…</translation></message>
<message id="CLOUDDIRSELECTDIALOG_TITLE"><translation>Move to</translation></message>
<message id="CREATEDIRECTORYDIALOG_BUTTONCANCEL"><translation>Cancel</translation></message>
<message id="CREATEDIRECTORYDIALOG_BUTTONCREATE"><translation>Create</translation></message>
<message id="CREATEDIRECTORYDIALOG_TEXTBOX_PLACEHOLDER"><translation>Folder name</translation></message>
<message id="CREATEDIRECTORYDIALOG_TITEL"><translation>New folder</translation></message>
<message id="DELETEFILEDIALOG_BUTTONCANCEL"><translation>Cancel</translation></message>
<message id="DELETEFILEDIALOG_BUTTONDELETE"><translation>Delete</translation></message>
<message id="DELETEFILEDIALOG_CONFIRM_TIP"><translation>Delete what you have selected?</translation></message>
<message id="DELETEFILEDIALOG_RESTORE_TIP"><translation>You can restore deleted items from the recycle bin.</translation></message>
<message id="DELETEFILEDIALOG_TITLE"><translation>Delete</translation></message>
<message id="OPENRECYCLEDIALOG_BUTTONCANCEL"><translation>Cancel</translation></message>
<message id="OPENRECYCLEDIALOG_BUTTONOK"><translation>Open</translation></message>
<message id="OPENRECYCLEDIALOG_CHECKBOXNOLONGERPROMPT"><translation>Don’t ask again</translation></message>
<message id="OPENRECYCLEDIALOG_TEXTBLOCKTIP"><translation>The recycle bin opens in your web browser, where you can restore deleted items.</translation></message>
<message id="OPENRECYCLEDIALOG_TITLE"><translation>Open the recycle bin</translation></message>
<message id="RENAMEDIALOG_PLACEHOLDER_DIRNAME"><translation>Folder name</translation></message>
<message id="RENAMEDIALOG_PLACEHOLDER_FILENAME"><translation>File name</translation></message>
<message id="RENAMEFILEDIALOG_BUTTONCANCEL"><translation>Cancel</translation></message>
<message id="RENAMEFILEDIALOG_BUTTONRENAME"><translation>Rename</translation></message>
<message id="RENAMEFILEDIALOG_TITLE"><translation>Rename</translation></message>
<message id="SETTINGDIALOG_ABOUT_LABEL"><translation>About</translation></message>
<message id="SETTINGDIALOG_AGREEMENT"><translation>Privacy agreement</translation></message>
<message id="SETTINGDIALOG_AVATAR"><translation>Profile picture</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_DEF_VALUE"><translation>Not chosen yet</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_LABEL"><translation>Download folder</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_SET1"><translation>Choose…</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_SET2"><translation>Change…</translation></message>
<message id="SETTINGDIALOG_FEEDBACK"><translation>Send feedback</translation></message>
<message id="SETTINGDIALOG_GOTO_STORE"><translation>Rate this app</translation></message>
<message id="SETTINGDIALOG_LOGOUT"><translation>Sign out</translation></message>
<message id="SETTINGDIALOG_SPACE_LABEL"><translation>Cloud space used</translation></message>
<message id="SETTINGDIALOG_TITLE"><translation>Settings</translation></message>
<message id="SETTINGDIALOG_VERSION_LABEL"><translation>Version {0}</translation></message>

<!-- Message dialogs -->
<message id="MESSAGEDIALOG_BUTTON_OK_DEFAULT"><translation>OK</translation></message>
<message id="MESSAGEDIALOG_CANCEL"><translation>Cancel</translation></message>
<message id="MESSAGEDIALOG_DELETEALL_CANCEL"><translation>Cancel</translation></message>
<message id="MESSAGEDIALOG_DELETEALL_OK"><translation>Remove all</translation></message>
<message id="MESSAGEDIALOG_OK"><translation>OK</translation></message>
<message id="MESSAGE_CONFIRM_DELETE_ALL_DOWNLOAD_TASK"><translation>Unfinished downloads will be cancelled. Files you have already downloaded are kept.</translation></message>
<message id="MESSAGE_CONFIRM_DELETE_ALL_UPLOAD_TASK"><translation>Unfinished uploads will be cancelled. Files you have already uploaded are kept.</translation></message>
<message id="MESSAGE_DELETE_FILE_COUNT_EXCEED_LIMIT"><translation>You can delete up to {0} items at a time.</translation></message>
<message id="MESSAGE_FORBID_DELETE_APP_DREICOTRY"><translation>“My apps” is a system folder and can’t be deleted.</translation></message>
<message id="MESSAGE_FORBID_MOVE_APP_DREICOTRY"><translation>“My apps” is a system folder and can’t be moved.</translation></message>
<message id="MESSAGE_FORBID_RENAME_APP_DREICOTRY"><translation>“My apps” is a system folder and can’t be renamed.</translation></message>
<message id="MESSAGE_MOVE_FILE_COUNT_EXCEED_LIMIT"><translation>You can move up to {0} items at a time.</translation></message>
<message id="MESSAGE_SET_DEFAULT_DOWNLOAD_PATH_BUTTON"><translation>Choose folder…</translation></message>
<message id="MESSAGE_SET_DEFAULT_DOWNLOAD_PATH_TIP"><translation>Choose the folder your downloads are saved in. You can change it later in Settings.</translation></message>
<message id="MESSAGE_TIP_CONFIRM_LOGOUT"><translation>Signing out cancels unfinished transfers and clears your transfer lists.</translation></message>
<message id="MESSAGE_TIP_FORBID_DOT_FILENAME"><translation>A name can’t be made of dots only.</translation></message>
<message id="MESSAGE_TIP_KEEP_APP_FOREGROUND"><translation>Transfers run only while KelpaNuve is open. If you close it, they continue the next time you start it.</translation></message>
<message id="MESSAGE_TIP_LOCAL_FILE_NOT_EXIST"><translation>It may have been moved, renamed or deleted on this computer.</translation></message>
<message id="MESSAGE_TIP_SETTINGS_STARTED_ANEW"><translation>KelpaNuve found your settings on this computer damaged and started them anew with the defaults, so it will ask again where downloads go. Your files on the disk are untouched. The damaged settings are kept in KelpaNuve’s data folder.</translation></message>
<message id="MESSAGE_TIP_TRANSFER_LIST_STARTED_ANEW"><translation>KelpaNuve found the list of your transfers on this computer damaged and started a new, empty one. Your files on the disk are untouched; start again any transfer that was unfinished. The damaged list is kept in KelpaNuve’s data folder.</translation></message>
<message id="MESSAGE_TIP_TRANSFER_UNAVAILABLE"><translation>KelpaNuve couldn’t open its data folder on this computer. Check that the disk has free space and can be written to, then start KelpaNuve again.</translation></message>
<message id="MESSAGE_TIP_UPLOAD_EXCEED_LIMIT"><translation>The upload list holds up to {0} unfinished files. Choose fewer files, or wait for some to finish.</translation></message>
<message id="MESSAGE_TITLE_ADD_UPLOAD_FAIL"><translation>Can’t add these uploads</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_DOWNLOAD_RECORD"><translation>Remove all downloads from the list?</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_DOWNLOAD_TASK"><translation>Remove all downloads?</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_UPLOAD_RECORD"><translation>Remove all uploads from the list?</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_UPLOAD_TASK"><translation>Remove all uploads?</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_LOGOUT"><translation>Sign out?</translation></message>
<message id="MESSAGE_TITLE_DIRECTORY_DOWNLOAD_NOT_SUPPORT"><translation>Folders can’t be downloaded</translation></message>
<message id="MESSAGE_TITLE_FORBID_CREATEDIR"><translation>Can’t create the folder</translation></message>
<message id="MESSAGE_TITLE_FORBID_DELETE"><translation>Can’t delete</translation></message>
<message id="MESSAGE_TITLE_FORBID_MOVE"><translation>Can’t move</translation></message>
<message id="MESSAGE_TITLE_FORBID_RENAME"><translation>Can’t rename</translation></message>
<message id="MESSAGE_TITLE_KEEP_APP_FOREGROUND"><translation>Keep KelpaNuve open</translation></message>
<message id="MESSAGE_TITLE_LOCAL_FILE_NOT_EXIST"><translation>File not found</translation></message>
<message id="MESSAGE_TITLE_OP_FILE_COUNT_EXCEED_LIMIT"><translation>Too many items selected</translation></message>
<message id="MESSAGE_TITLE_SETTINGS_STARTED_ANEW"><translation>Your settings were started anew</translation></message>
<message id="MESSAGE_TITLE_SET_DEFAULT_DOWNLOAD_PATH"><translation>Where should downloads go?</translation></message>
<message id="MESSAGE_TITLE_TRANSFER_LIST_STARTED_ANEW"><translation>Your transfer list was started anew</translation></message>
<message id="MESSAGE_TITLE_TRANSFER_UNAVAILABLE"><translation>Can’t start the transfer</translation></message>

<!-- Toasts -->
<message id="TOAST_CREATE_DIRECTORY_FAIL_DIRECOTRY_EXIST"><translation>Couldn’t create the folder: that name is already taken.</translation></message>
<message id="TOAST_CREATE_DIRECTORY_FAIL_NETWORK"><translation>Couldn’t create the folder. Check your connection.</translation></message>
<message id="TOAST_DELETE_FAIL_FILE_NOT_EXIST"><translation>Couldn’t delete: the item no longer exists.</translation></message>
<message id="TOAST_DELETE_FAIL_NETWORK"><translation>Couldn’t delete. Check your connection.</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ADD_SUCCESS"><translation>Added to your downloads.</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ALL_FAILED"><translation>Downloading ended: {0} failed.</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ALL_FAIL_SUCCEED"><translation>Downloading ended: {0} completed, {1} failed.</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ALL_SUCCEED"><translation>Downloading finished: {0} completed.</translation></message>
<message id="TOAST_DOWNLOAD_TASK_SINGLE_FAILED"><translation>A file couldn’t be downloaded.</translation></message>
<message id="TOAST_FILE_OPERATE_FAIL_DEFAULT"><translation>That didn’t work. Try again later.</translation></message>
<message id="TOAST_MOVE_FAIL_FILE_ALREADY_EXIST"><translation>Couldn’t move: that folder already has an item with the same name.</translation></message>
<message id="TOAST_MOVE_FAIL_FILE_NOT_EXIST"><translation>Couldn’t move: the item no longer exists.</translation></message>
<message id="TOAST_MOVE_FAIL_NETWORK"><translation>Couldn’t move. Check your connection.</translation></message>
<message id="TOAST_MOVE_FAIL_TARGET_DIR_SAME_AS_CURRENT"><translation>What you selected is already in that folder.</translation></message>
<message id="TOAST_MOVE_SUCCESS"><translation>Move complete.</translation></message>
<message id="TOAST_NOT_SUPPORT_FILE_PREVIEW"><translation>Files can’t be previewed. Download a file to open it.</translation></message>
<message id="TOAST_OPEN"><translation>Show</translation></message>
<message id="TOAST_RENAME_FAIL_FILE_EXIST"><translation>Couldn’t rename: that name is already taken.</translation></message>
<message id="TOAST_RENAME_FAIL_FILE_NOT_EXIST"><translation>Couldn’t rename: the item no longer exists.</translation></message>
<message id="TOAST_RENAME_FAIL_NETWORK"><translation>Couldn’t rename. Check your connection.</translation></message>
<message id="TOAST_UPLOAD_TASK_ADD_SUCCESS"><translation>Added to your uploads.</translation></message>
<message id="TOAST_UPLOAD_TASK_ALL_FAILED"><translation>Uploading ended: {0} failed.</translation></message>
<message id="TOAST_UPLOAD_TASK_ALL_FAIL_SUCCEED"><translation>Uploading ended: {0} completed, {1} failed.</translation></message>
<message id="TOAST_UPLOAD_TASK_ALL_SUCCEED"><translation>Uploading finished: {0} completed.</translation></message>
<message id="TOAST_UPLOAD_TASK_SINGLE_FAILED"><translation>A file couldn’t be uploaded.</translation></message>

<!-- Transfer page -->
<message id="DOWNLOAD_VIEW_GROUP_HEADER_COMPLETE"><translation>Downloaded ({0})</translation></message>
<message id="DOWNLOAD_VIEW_GROUP_HEADER_FAILED"><translation>Failed ({0})</translation></message>
<message id="DOWNLOAD_VIEW_GROUP_HEADER_RUNNING"><translation>Downloading ({0})</translation></message>
<message id="UPLOAD_VIEW_GROUP_HEADER_COMPLETE"><translation>Uploaded ({0})</translation></message>
<message id="UPLOAD_VIEW_GROUP_HEADER_FAILED"><translation>Failed ({0})</translation></message>
<message id="UPLOAD_VIEW_GROUP_HEADER_RUNNING"><translation>Uploading ({0})</translation></message>
<message id="TRANSFERPAGE_TASK_STATUS_PROGRESS"><translation>{0} of {1}</translation></message>
<message id="TRANSFERPAGE_TASK_STATUS_READING"><translation>Reading the file…</translation></message>
<message id="TRANSFERPAGE_TASK_STATUS_WAITTING"><translation>Waiting…</translation></message>
<message id="TRANSFER_ITEM_DELETE"><translation>Remove</translation></message>
<message id="TRANSFER_ITEM_OPEN_FOLDER"><translation>Open folder</translation></message>
<message id="TRANSFER_ITEM_PAUSE"><translation>Pause</translation></message>
<message id="TRANSFER_ITEM_PAUSED"><translation>Paused</translation></message>
<message id="TRANSFER_ITEM_RESUME"><translation>Resume</translation></message>
<message id="TRANSFER_ITEM_RETRY"><translation>Retry</translation></message>
<message id="TRANSFER_TOOLBAR_DELETE_ALL"><translation>Remove all</translation></message>
<message id="TRANSFER_TOOLBAR_DELETE_SELECTED"><translation>Remove selected</translation></message>
<message id="TRANSFER_TOOLBAR_EDIT"><translation>Select</translation></message>
<message id="TRANSFER_TOOLBAR_LISTBOXITEM_DOWNLOAD"><translation>Downloads</translation></message>
<message id="TRANSFER_TOOLBAR_LISTBOXITEM_UPLOAD"><translation>Uploads</translation></message>
<message id="TRANSFER_TOOLBAR_PAUSE_ALL"><translation>Pause all</translation></message>
<message id="TRANSFER_TOOLBAR_QUIT_EDIT"><translation>Done</translation></message>
<message id="TRANSFER_TOOLBAR_RESUME_ALL"><translation>Resume all</translation></message>
<message id="TRANSFER_TOOLBAR_SWITCH"><translation>Transfer list</translation></message>
<message id="TRANSFER_VIEW_DOWNLOAD_EMTPY_TIP"><translation>Files you download appear here</translation></message>
<message id="TRANSFER_VIEW_DOWNLOAD_ERROR_DEFAULT"><translation>Download failed (error {0})</translation></message>
<message id="TRANSFER_VIEW_UPLOAD_EMTPY_TIP"><translation>Files you upload appear here</translation></message>
<message id="TRANSFER_VIEW_UPLOAD_ERROR_DEFAULT"><translation>Upload failed (error {0})</translation></message>
<message id="TRANSFER_VIEW_ERROR_CREATE_FILE_FAIL"><translation>Couldn’t create the file on this computer</translation></message>
<message id="TRANSFER_VIEW_ERROR_DELETE_FILE_FAIL"><translation>Couldn’t delete the file on this computer</translation></message>
<message id="TRANSFER_VIEW_ERROR_DOWNLOAD_ACCESS_DENY"><translation>No permission to write to the download folder</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_CONTAIN_INVALID_BLOCK"><translation>The service refused part of this file</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_ILLEGAL"><translation>The service has blocked this file</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_NAME_INVALID"><translation>This file name isn’t allowed</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_NOT_EXIST"><translation>The cloud file has changed or no longer exists</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_PATH_INVALID"><translation>The file’s path isn’t valid</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_SIZE_EXCEED_LIMIT"><translation>Files larger than {0} GB can’t be uploaded</translation></message>
<message id="TRANSFER_VIEW_ERROR_INVALID_FILE"><translation>The cloud file is damaged or unavailable</translation></message>
<message id="TRANSFER_VIEW_ERROR_LOCAL_DISK_NO_SPACE"><translation>Not enough space on this computer</translation></message>
<message id="TRANSFER_VIEW_ERROR_LOCAL_FILE_OCCUPIED"><translation>Another program is using the file</translation></message>
<message id="TRANSFER_VIEW_ERROR_LOCAL_PATH_INVALID"><translation>The download path isn’t valid</translation></message>
<message id="TRANSFER_VIEW_ERROR_MOVE_FILE_FAIL"><translation>Couldn’t move the finished file into place</translation></message>
<message id="TRANSFER_VIEW_ERROR_NETWORK_FAIL"><translation>The connection failed</translation></message>
<message id="TRANSFER_VIEW_ERROR_OPEN_FILE_FAIL"><translation>Couldn’t open the file on this computer</translation></message>
<message id="TRANSFER_VIEW_ERROR_READ_FILE_FAIL"><translation>Couldn’t read the file on this computer</translation></message>
<message id="TRANSFER_VIEW_ERROR_SPACE_NOT_ENOUGH"><translation>Not enough cloud space</translation></message>
<message id="TRANSFER_VIEW_ERROR_UPLOAD_ACCESS_DENY"><translation>No permission to read the file</translation></message>
<message id="TRANSFER_VIEW_ERROR_WRITE_FILE_FAIL"><translation>Couldn’t write the file on this computer</translation></message>
</context>
</TS>
