<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Edited by hand, one key a line. Every key goes into each language's file. -->
<TS version="2.1" language="zh_CN">
<context>
<name></name>

<!-- Application and folders -->
<message id="APP_FOLDER_NAME"><translation>我的应用数据</translation></message>
<message id="ROOT_FOLDER_NAME"><translation>全部文件</translation></message>
<message id="FOLDERPICKER_COMMIT_BUTTON"><translation>选择此文件夹</translation></message>
<message id="FOLDERPICKER_TITLE"><translation>选择下载文件夹</translation></message>
<message id="UPLOADPICKER_TITLE"><translation>选择要上传的文件</translation></message>

<!-- Common to all pages -->
<message id="COMMON_BUSY"><translation>正在处理</translation></message>
<message id="COMMON_CLOSE"><translation>关闭</translation></message>
<message id="COMMON_MORE"><translation>更多</translation></message>
<message id="COMMON_PROGRESS"><translation>进度</translation></message>
<message id="COMMON_SCROLL_BAR"><translation>滚动条</translation></message>

<!-- Tile and tray -->
<message id="TILE_KELPANUVE_APP_NAME"><translation>KelpaNuve</translation></message>
<message id="TILE_KELPANUVE_MEDIUMTILE_TIP1"><translation>已用：{0}</translation></message>
<message id="TILE_KELPANUVE_MEDIUMTILE_TIP2"><translation>总共：{0}</translation></message>
<message id="TILE_KELPANUVE_WIDETILE_TIP"><translation>已用 {0}，共 {1}</translation></message>

<!-- Login page -->
<message id="LOGINPAGE_ACCOUNT_PALCEHODER"><translation>手机号、邮箱或用户名</translation></message>
<message id="LOGINPAGE_CHANGE_VCODE"><translation>换一张</translation></message>
<message id="LOGINPAGE_FORGET_PASSWORD"><translation>忘记密码？</translation></message>
<message id="LOGINPAGE_INPUT_VCODE_TIP"><translation>请输入图片中的验证码。</translation></message>
<message id="LOGINPAGE_LOADING"><translation>正在登录…</translation></message>
<message id="LOGINPAGE_LOGIN"><translation>登录</translation></message>
<message id="LOGINPAGE_LOGIN_PROTECT_TIP"><translation>此账号已开启登录保护，请先在网页上完成身份验证后重试。</translation></message>
<message id="LOGINPAGE_LOGIN_TOO_MUCH_TIP"><translation>登录过于频繁，请稍后再试。</translation></message>
<message id="LOGINPAGE_NETWORK_ERROR_TIP"><translation>无法连接到服务，请检查网络后重试。</translation></message>
<message id="LOGINPAGE_PASSWORD_ERROR_TIP"><translation>密码不正确。</translation></message>
<message id="LOGINPAGE_PASSWORD_PALCEHODER"><translation>密码</translation></message>
<message id="LOGINPAGE_REGISTER_ACCOUNT"><translation>注册账号</translation></message>
<message id="LOGINPAGE_SERVER_ERROR_TIP"><translation>登录失败，请稍后再试。</translation></message>
<message id="LOGINPAGE_SUBTITLE"><translation>登录后即可访问你的文件</translation></message>
<message id="LOGINPAGE_USERNAME_FORMAT_ERROR_TIP"><translation>手机号、邮箱或用户名的格式不正确。</translation></message>
<message id="LOGINPAGE_USERNAME_NOTEXIST_ERROR_TIP"><translation>该账号不存在。</translation></message>
<message id="LOGINPAGE_USERNAME_NOT_ACTIVATE_TIP"><translation>账号尚未激活，请点击激活邮件中的链接。</translation></message>
<message id="LOGINPAGE_VCODE_ERROR_TIP"><translation>验证码不正确。</translation></message>
<message id="LOGINPAGE_VCODE_IMAGE"><translation>验证码图片</translation></message>
<message id="LOGINPAGE_VERIFYCODE_PALCEHODER"><translation>验证码</translation></message>
<message id="LOGINWAYSELECTDLG_PHONE_WAY"><translation>这是我的手机号</translation></message>
<message id="LOGINWAYSELECTDLG_TITLE"><translation>这是手机号还是用户名？</translation></message>
<message id="LOGINWAYSELECTDLG_USERNAME_WAY"><translation>这是我的用户名</translation></message>

<!-- Side bar -->
<message id="MAINPAGE_SIGNING_OUT"><translation>正在退出登录…</translation></message>
<message id="SIDEBAR_FILES"><translation>文件</translation></message>
<message id="SIDEBAR_RECYCLE_BIN"><translation>回收站</translation></message>
<message id="SIDEBAR_SECTIONS"><translation>导航</translation></message>
<message id="SIDEBAR_SETTINGS"><translation>设置</translation></message>
<message id="SIDEBAR_TRANSFERS"><translation>传输</translation></message>
<message id="SIDEBAR_TRANSFERS_RUNNING"><translation>正在传输</translation></message>

<!-- Browse page -->
<message id="MAINPAGE_BROWSE_COLUMN_MODIFIED"><translation>修改时间</translation></message>
<message id="MAINPAGE_BROWSE_COLUMN_NAME"><translation>名称</translation></message>
<message id="MAINPAGE_BROWSE_COLUMN_SIZE"><translation>大小</translation></message>
<message id="MAINPAGE_BROWSE_EMPTY_TIP"><translation>此文件夹为空</translation></message>
<message id="MAINPAGE_BROWSE_EMPTY_UPLOAD_BUTTON"><translation>上传文件</translation></message>
<message id="MAINPAGE_BROWSE_ERROR_TIP_FILE_NOT_EXIST"><translation>此文件夹已不存在。</translation></message>
<message id="MAINPAGE_BROWSE_ERROR_TIP_NETWORK_FAIL"><translation>无法加载此文件夹，请检查网络后重试。</translation></message>
<message id="MAINPAGE_BROWSE_FILE_LIST"><translation>文件和文件夹</translation></message>
<message id="MAINPAGE_BROWSE_FOLDER"><translation>文件夹</translation></message>
<message id="MAINPAGE_BROWSE_LOADINGVIEW_PROGRESS"><translation>正在加载…</translation></message>
<message id="MAINPAGE_BROWSE_PATH"><translation>当前位置</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_CREATE"><translation>正在新建文件夹…</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_DELETE"><translation>正在删除…</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_MOVE"><translation>正在移动…</translation></message>
<message id="MAINPAGE_BROWSE_PROGRESS_TEXT_RENAME"><translation>正在重命名…</translation></message>
<message id="MAINPAGE_BROWSE_REFRESH_BUTTON"><translation>重试</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_CREATEFOLDER"><translation>新建文件夹</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_DELETE"><translation>删除</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_DOWNLOAD"><translation>下载</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_EDIT"><translation>选择</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_GRIDVIEW"><translation>网格视图</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_LISTVIEW"><translation>列表视图</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_MOVE"><translation>移动</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_QUIT_EDIT"><translation>完成</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_REFRESH"><translation>刷新</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_RENAME"><translation>重命名</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_SORTBYNAME"><translation>按名称排序</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_SORTBYTIME"><translation>按时间排序</translation></message>
<message id="MAINPAGE_BROWSE_TOOLBAR_UPLOAD"><translation>上传</translation></message>

<!-- Dialogs -->
<message id="AUTOUPDATETIPDLG_BTNCANCEL"><translation>以后再说</translation></message>
<message id="AUTOUPDATETIPDLG_BTNUPGRADE"><translation>立即更新</translation></message>
<message id="AUTOUPDATETIPDLG_DETAILS"><translation>更新内容</translation></message>
<message id="AUTOUPDATETIPDLG_SUBTILE"><translation>版本 {0} 的更新内容：</translation></message>
<message id="AUTOUPDATETIPDLG_TILE"><translation>发现新版本</translation></message>
<message id="CLOUDDIRSELECTDIALOG_BUTTONCANCEL"><translation>取消</translation></message>
<message id="CLOUDDIRSELECTDIALOG_BUTTONMOVE"><translation>移动到此处</translation></message>
<message id="CLOUDDIRSELECTDIALOG_EMPTY_TIP"><translation>此处没有文件夹</translation></message>
<message id="CLOUDDIRSELECTDIALOG_ERROR_TIP"><translation>无法加载文件夹。</translation></message>
<message id="CLOUDDIRSELECTDIALOG_FOLDER_LIST"><translation>文件夹</translation></message>
<message id="CLOUDDIRSELECTDIALOG_LOADING"><translation>正在加载文件夹…</translation></message>
<message id="CLOUDDIRSELECTDIALOG_TITLE"><translation>移动到</translation></message>
<message id="CREATEDIRECTORYDIALOG_BUTTONCANCEL"><translation>取消</translation></message>
<message id="CREATEDIRECTORYDIALOG_BUTTONCREATE"><translation>创建</translation></message>
<message id="CREATEDIRECTORYDIALOG_TEXTBOX_PLACEHOLDER"><translation>文件夹名称</translation></message>
<message id="CREATEDIRECTORYDIALOG_TITEL"><translation>新建文件夹</translation></message>
<message id="DELETEFILEDIALOG_BUTTONCANCEL"><translation>取消</translation></message>
<message id="DELETEFILEDIALOG_BUTTONDELETE"><translation>删除</translation></message>
<message id="DELETEFILEDIALOG_CONFIRM_TIP"><translation>确定要删除所选内容吗？</translation></message>
<message id="DELETEFILEDIALOG_RESTORE_TIP"><translation>删除的内容可以从回收站还原。</translation></message>
<message id="DELETEFILEDIALOG_TITLE"><translation>删除</translation></message>
<message id="OPENRECYCLEDIALOG_BUTTONCANCEL"><translation>取消</translation></message>
<message id="OPENRECYCLEDIALOG_BUTTONOK"><translation>打开</translation></message>
<message id="OPENRECYCLEDIALOG_CHECKBOXNOLONGERPROMPT"><translation>不再提示</translation></message>
<message id="OPENRECYCLEDIALOG_TEXTBLOCKTIP"><translation>回收站将在浏览器中打开，可在其中还原已删除的内容。</translation></message>
<message id="OPENRECYCLEDIALOG_TITLE"><translation>打开回收站</translation></message>
<message id="RENAMEDIALOG_PLACEHOLDER_DIRNAME"><translation>文件夹名称</translation></message>
<message id="RENAMEDIALOG_PLACEHOLDER_FILENAME"><translation>文件名</translation></message>
<message id="RENAMEFILEDIALOG_BUTTONCANCEL"><translation>取消</translation></message>
<message id="RENAMEFILEDIALOG_BUTTONRENAME"><translation>重命名</translation></message>
<message id="RENAMEFILEDIALOG_TITLE"><translation>重命名</translation></message>
<message id="SETTINGDIALOG_ABOUT_LABEL"><translation>关于</translation></message>
<message id="SETTINGDIALOG_AGREEMENT"><translation>隐私协议</translation></message>
<message id="SETTINGDIALOG_AVATAR"><translation>头像</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_DEF_VALUE"><translation>尚未设置</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_LABEL"><translation>下载文件夹</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_SET1"><translation>设置…</translation></message>
<message id="SETTINGDIALOG_DOWNLOAD_PATH_SET2"><translation>更改…</translation></message>
<message id="SETTINGDIALOG_FEEDBACK"><translation>意见反馈</translation></message>
<message id="SETTINGDIALOG_GOTO_STORE"><translation>给我们评分</translation></message>
<message id="SETTINGDIALOG_LOGOUT"><translation>退出登录</translation></message>
<message id="SETTINGDIALOG_SPACE_LABEL"><translation>已用云端空间</translation></message>
<message id="SETTINGDIALOG_TITLE"><translation>设置</translation></message>
<message id="SETTINGDIALOG_VERSION_LABEL"><translation>版本 {0}</translation></message>

<!-- Message dialogs -->
<message id="MESSAGEDIALOG_BUTTON_OK_DEFAULT"><translation>知道了</translation></message>
<message id="MESSAGEDIALOG_CANCEL"><translation>取消</translation></message>
<message id="MESSAGEDIALOG_DELETEALL_CANCEL"><translation>取消</translation></message>
<message id="MESSAGEDIALOG_DELETEALL_OK"><translation>全部删除</translation></message>
<message id="MESSAGEDIALOG_OK"><translation>确定</translation></message>
<message id="MESSAGE_CONFIRM_DELETE_ALL_DOWNLOAD_TASK"><translation>未完成的下载将被取消，已下载的文件会保留。</translation></message>
<message id="MESSAGE_CONFIRM_DELETE_ALL_UPLOAD_TASK"><translation>未完成的上传将被取消，已上传的文件会保留。</translation></message>
<message id="MESSAGE_DELETE_FILE_COUNT_EXCEED_LIMIT"><translation>一次最多可删除 {0} 项。</translation></message>
<message id="MESSAGE_FORBID_DELETE_APP_DREICOTRY"><translation>“我的应用数据”是系统文件夹，不能删除。</translation></message>
<message id="MESSAGE_FORBID_MOVE_APP_DREICOTRY"><translation>“我的应用数据”是系统文件夹，不能移动。</translation></message>
<message id="MESSAGE_FORBID_RENAME_APP_DREICOTRY"><translation>“我的应用数据”是系统文件夹，不能重命名。</translation></message>
<message id="MESSAGE_MOVE_FILE_COUNT_EXCEED_LIMIT"><translation>一次最多可移动 {0} 项。</translation></message>
<message id="MESSAGE_SET_DEFAULT_DOWNLOAD_PATH_BUTTON"><translation>选择文件夹…</translation></message>
<message id="MESSAGE_SET_DEFAULT_DOWNLOAD_PATH_TIP"><translation>请选择用于保存下载文件的文件夹，以后可在“设置”中更改。</translation></message>
<message id="MESSAGE_TIP_CONFIRM_LOGOUT"><translation>退出登录将取消未完成的传输，并清空传输列表。</translation></message>
<message id="MESSAGE_TIP_FORBID_DOT_FILENAME"><translation>名称不能只包含“.”。</translation></message>
<message id="MESSAGE_TIP_KEEP_APP_FOREGROUND"><translation>传输仅在 KelpaNuve 运行时进行。关闭后，传输将在下次启动时继续。</translation></message>
<message id="MESSAGE_TIP_LOCAL_FILE_NOT_EXIST"><translation>该文件可能已在本机上被移动、重命名或删除。</translation></message>
<message id="MESSAGE_TIP_SETTINGS_STARTED_ANEW"><translation>KelpaNuve 发现本机上的设置已损坏，已重新建立并恢复为默认设置，因此会再次询问下载文件的保存位置。磁盘上的文件不受影响。损坏的设置保留在 KelpaNuve 的数据文件夹中。</translation></message>
<message id="MESSAGE_TIP_TRANSFER_LIST_STARTED_ANEW"><translation>KelpaNuve 发现本机上的传输列表已损坏，已新建一个空的列表。磁盘上的文件不受影响；未完成的传输请重新开始。损坏的列表保留在 KelpaNuve 的数据文件夹中。</translation></message>
<message id="MESSAGE_TIP_TRANSFER_UNAVAILABLE"><translation>KelpaNuve 无法打开本机上的数据文件夹。请确认磁盘有可用空间且可以写入，然后重新启动 KelpaNuve。</translation></message>
<message id="MESSAGE_TIP_UPLOAD_EXCEED_LIMIT"><translation>上传列表最多容纳 {0} 个未完成的文件。请少选一些文件，或等待部分文件上传完成。</translation></message>
<message id="MESSAGE_TITLE_ADD_UPLOAD_FAIL"><translation>无法添加上传任务</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_DOWNLOAD_RECORD"><translation>删除全部下载记录？</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_DOWNLOAD_TASK"><translation>删除全部下载任务？</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_UPLOAD_RECORD"><translation>删除全部上传记录？</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_DELETE_ALL_UPLOAD_TASK"><translation>删除全部上传任务？</translation></message>
<message id="MESSAGE_TITLE_CONFIRM_LOGOUT"><translation>退出登录？</translation></message>
<message id="MESSAGE_TITLE_DIRECTORY_DOWNLOAD_NOT_SUPPORT"><translation>暂不支持下载文件夹</translation></message>
<message id="MESSAGE_TITLE_FORBID_CREATEDIR"><translation>无法新建文件夹</translation></message>
<message id="MESSAGE_TITLE_FORBID_DELETE"><translation>无法删除</translation></message>
<message id="MESSAGE_TITLE_FORBID_MOVE"><translation>无法移动</translation></message>
<message id="MESSAGE_TITLE_FORBID_RENAME"><translation>无法重命名</translation></message>
<message id="MESSAGE_TITLE_KEEP_APP_FOREGROUND"><translation>请保持 KelpaNuve 运行</translation></message>
<message id="MESSAGE_TITLE_LOCAL_FILE_NOT_EXIST"><translation>找不到文件</translation></message>
<message id="MESSAGE_TITLE_OP_FILE_COUNT_EXCEED_LIMIT"><translation>所选项目过多</translation></message>
<message id="MESSAGE_TITLE_SETTINGS_STARTED_ANEW"><translation>设置已重新建立</translation></message>
<message id="MESSAGE_TITLE_SET_DEFAULT_DOWNLOAD_PATH"><translation>设置下载文件夹</translation></message>
<message id="MESSAGE_TITLE_TRANSFER_LIST_STARTED_ANEW"><translation>传输列表已重新建立</translation></message>
<message id="MESSAGE_TITLE_TRANSFER_UNAVAILABLE"><translation>无法开始传输</translation></message>

<!-- Toasts -->
<message id="TOAST_CREATE_DIRECTORY_FAIL_DIRECOTRY_EXIST"><translation>新建文件夹失败：该名称已存在。</translation></message>
<message id="TOAST_CREATE_DIRECTORY_FAIL_NETWORK"><translation>新建文件夹失败，请检查网络。</translation></message>
<message id="TOAST_DELETE_FAIL_FILE_NOT_EXIST"><translation>删除失败：该项目已不存在。</translation></message>
<message id="TOAST_DELETE_FAIL_NETWORK"><translation>删除失败，请检查网络。</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ADD_SUCCESS"><translation>已添加到下载列表。</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ALL_FAILED"><translation>下载结束：{0} 个文件失败。</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ALL_FAIL_SUCCEED"><translation>下载结束：{0} 个成功，{1} 个失败。</translation></message>
<message id="TOAST_DOWNLOAD_TASK_ALL_SUCCEED"><translation>下载完成：共 {0} 个文件。</translation></message>
<message id="TOAST_DOWNLOAD_TASK_SINGLE_FAILED"><translation>有文件下载失败。</translation></message>
<message id="TOAST_FILE_OPERATE_FAIL_DEFAULT"><translation>操作失败，请稍后再试。</translation></message>
<message id="TOAST_MOVE_FAIL_FILE_ALREADY_EXIST"><translation>移动失败：目标文件夹中已有同名项目。</translation></message>
<message id="TOAST_MOVE_FAIL_FILE_NOT_EXIST"><translation>移动失败：该项目已不存在。</translation></message>
<message id="TOAST_MOVE_FAIL_NETWORK"><translation>移动失败，请检查网络。</translation></message>
<message id="TOAST_MOVE_FAIL_TARGET_DIR_SAME_AS_CURRENT"><translation>所选内容已在该文件夹中。</translation></message>
<message id="TOAST_MOVE_SUCCESS"><translation>移动成功。</translation></message>
<message id="TOAST_NOT_SUPPORT_FILE_PREVIEW"><translation>暂不支持预览，请下载后打开。</translation></message>
<message id="TOAST_OPEN"><translation>查看</translation></message>
<message id="TOAST_RENAME_FAIL_FILE_EXIST"><translation>重命名失败：该名称已存在。</translation></message>
<message id="TOAST_RENAME_FAIL_FILE_NOT_EXIST"><translation>重命名失败：该项目已不存在。</translation></message>
<message id="TOAST_RENAME_FAIL_NETWORK"><translation>重命名失败，请检查网络。</translation></message>
<message id="TOAST_UPLOAD_TASK_ADD_SUCCESS"><translation>已添加到上传列表。</translation></message>
<message id="TOAST_UPLOAD_TASK_ALL_FAILED"><translation>上传结束：{0} 个文件失败。</translation></message>
<message id="TOAST_UPLOAD_TASK_ALL_FAIL_SUCCEED"><translation>上传结束：{0} 个成功，{1} 个失败。</translation></message>
<message id="TOAST_UPLOAD_TASK_ALL_SUCCEED"><translation>上传完成：共 {0} 个文件。</translation></message>
<message id="TOAST_UPLOAD_TASK_SINGLE_FAILED"><translation>有文件上传失败。</translation></message>

<!-- Transfer page -->
<message id="DOWNLOAD_VIEW_GROUP_HEADER_COMPLETE"><translation>下载完成（{0}）</translation></message>
<message id="DOWNLOAD_VIEW_GROUP_HEADER_FAILED"><translation>下载失败（{0}）</translation></message>
<message id="DOWNLOAD_VIEW_GROUP_HEADER_RUNNING"><translation>正在下载（{0}）</translation></message>
<message id="UPLOAD_VIEW_GROUP_HEADER_COMPLETE"><translation>上传完成（{0}）</translation></message>
<message id="UPLOAD_VIEW_GROUP_HEADER_FAILED"><translation>上传失败（{0}）</translation></message>
<message id="UPLOAD_VIEW_GROUP_HEADER_RUNNING"><translation>正在上传（{0}）</translation></message>
<message id="TRANSFERPAGE_TASK_STATUS_PROGRESS"><translation>{0} / {1}</translation></message>
<message id="TRANSFERPAGE_TASK_STATUS_READING"><translation>正在读取文件…</translation></message>
<message id="TRANSFERPAGE_TASK_STATUS_WAITTING"><translation>等待中…</translation></message>
<message id="TRANSFER_ITEM_DELETE"><translation>删除</translation></message>
<message id="TRANSFER_ITEM_OPEN_FOLDER"><translation>打开所在文件夹</translation></message>
<message id="TRANSFER_ITEM_PAUSE"><translation>暂停</translation></message>
<message id="TRANSFER_ITEM_PAUSED"><translation>已暂停</translation></message>
<message id="TRANSFER_ITEM_RESUME"><translation>继续</translation></message>
<message id="TRANSFER_ITEM_RETRY"><translation>重试</translation></message>
<message id="TRANSFER_TOOLBAR_DELETE_ALL"><translation>全部删除</translation></message>
<message id="TRANSFER_TOOLBAR_DELETE_SELECTED"><translation>删除所选</translation></message>
<message id="TRANSFER_TOOLBAR_EDIT"><translation>选择</translation></message>
<message id="TRANSFER_TOOLBAR_LISTBOXITEM_DOWNLOAD"><translation>下载列表</translation></message>
<message id="TRANSFER_TOOLBAR_LISTBOXITEM_UPLOAD"><translation>上传列表</translation></message>
<message id="TRANSFER_TOOLBAR_PAUSE_ALL"><translation>全部暂停</translation></message>
<message id="TRANSFER_TOOLBAR_QUIT_EDIT"><translation>完成</translation></message>
<message id="TRANSFER_TOOLBAR_RESUME_ALL"><translation>全部继续</translation></message>
<message id="TRANSFER_TOOLBAR_SWITCH"><translation>传输列表</translation></message>
<message id="TRANSFER_VIEW_DOWNLOAD_EMTPY_TIP"><translation>下载的文件会显示在这里</translation></message>
<message id="TRANSFER_VIEW_DOWNLOAD_ERROR_DEFAULT"><translation>下载失败（错误码 {0}）</translation></message>
<message id="TRANSFER_VIEW_UPLOAD_EMTPY_TIP"><translation>上传的文件会显示在这里</translation></message>
<message id="TRANSFER_VIEW_UPLOAD_ERROR_DEFAULT"><translation>上传失败（错误码 {0}）</translation></message>
<message id="TRANSFER_VIEW_ERROR_CREATE_FILE_FAIL"><translation>无法创建本地文件</translation></message>
<message id="TRANSFER_VIEW_ERROR_DELETE_FILE_FAIL"><translation>无法删除本地文件</translation></message>
<message id="TRANSFER_VIEW_ERROR_DOWNLOAD_ACCESS_DENY"><translation>没有写入下载文件夹的权限</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_CONTAIN_INVALID_BLOCK"><translation>文件含有服务不接受的内容</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_ILLEGAL"><translation>该文件因违规已被屏蔽</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_NAME_INVALID"><translation>文件名不符合要求</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_NOT_EXIST"><translation>云端文件已更改或不存在</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_PATH_INVALID"><translation>文件路径无效</translation></message>
<message id="TRANSFER_VIEW_ERROR_FILE_SIZE_EXCEED_LIMIT"><translation>无法上传超过 {0} GB 的文件</translation></message>
<message id="TRANSFER_VIEW_ERROR_INVALID_FILE"><translation>云端文件已损坏或失效</translation></message>
<message id="TRANSFER_VIEW_ERROR_LOCAL_DISK_NO_SPACE"><translation>本地磁盘空间不足</translation></message>
<message id="TRANSFER_VIEW_ERROR_LOCAL_FILE_OCCUPIED"><translation>文件正被其他程序使用</translation></message>
<message id="TRANSFER_VIEW_ERROR_LOCAL_PATH_INVALID"><translation>下载路径无效</translation></message>
<message id="TRANSFER_VIEW_ERROR_MOVE_FILE_FAIL"><translation>无法将下载完成的文件移到目标位置</translation></message>
<message id="TRANSFER_VIEW_ERROR_NETWORK_FAIL"><translation>网络连接失败</translation></message>
<message id="TRANSFER_VIEW_ERROR_OPEN_FILE_FAIL"><translation>无法打开本地文件</translation></message>
<message id="TRANSFER_VIEW_ERROR_READ_FILE_FAIL"><translation>无法读取本地文件</translation></message>
<message id="TRANSFER_VIEW_ERROR_SPACE_NOT_ENOUGH"><translation>云端空间不足</translation></message>
<message id="TRANSFER_VIEW_ERROR_UPLOAD_ACCESS_DENY"><translation>没有读取该文件的权限</translation></message>
<message id="TRANSFER_VIEW_ERROR_WRITE_FILE_FAIL"><translation>无法写入本地文件</translation></message>
</context>
</TS>
