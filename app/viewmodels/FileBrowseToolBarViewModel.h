/*
 * Declares what the tool bar's QML binds to: texts, the mode, the enabled flags and one command
 * for each action. Clicks enter through the commands and messages through the private handlers;
 * both end in the fields at the bottom, whose change signals update the bindings. The flags are
 * exposed as MEMBER properties, so code here that writes one must emit enabledChanged itself.
 * Download, move, rename and delete have two flags each, one for the button and one for the flyout
 * item.
 */
#pragma once

#include "app/viewmodels/FileBrowseEnums.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "business/files/EFileListSortType.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Keeps the browse tool bar's mode and what it offers, and turns its clicks into the browse page's messages.
class FileBrowseToolBarViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString NavigatePath READ NavigatePath NOTIFY navigatePathChanged)
    Q_PROPERTY(QString ChangeViewTypeText READ ChangeViewTypeText NOTIFY viewTypeChanged)
    Q_PROPERTY(QString ChangeViewTypeIcon READ ChangeViewTypeIcon NOTIFY viewTypeChanged)
    Q_PROPERTY(QString ChangeSortTypeText READ ChangeSortTypeText NOTIFY sortTypeChanged)
    Q_PROPERTY(KelpaNuve::FileBrowse::EFileOpModeType FileOpModeType READ FileOpModeType NOTIFY fileOpModeTypeChanged)
    Q_PROPERTY(bool FlyoutItemDownloadEnabled MEMBER mFlyoutItemDownloadEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool FlyoutItemMoveEnabled MEMBER mFlyoutItemMoveEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool FlyoutItemRenameEnabled MEMBER mFlyoutItemRenameEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool FlyoutItemDeleteEnabled MEMBER mFlyoutItemDeleteEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool FlyoutItemChangeSortTypeEnabled MEMBER mFlyoutItemChangeSortTypeEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool FlyoutItemChangeViewTypeEnabled MEMBER mFlyoutItemChangeViewTypeEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonEditModeEnabled MEMBER mButtonEditModeEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonDownloadEnabled MEMBER mButtonDownloadEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonMoveEnabled MEMBER mButtonMoveEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonRenameEnabled MEMBER mButtonRenameEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonDeleteEnabled MEMBER mButtonDeleteEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonUploadEnabled MEMBER mButtonUploadEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonCreateFolderEnabled MEMBER mButtonCreateFolderEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonEditModeMoreEnabled MEMBER mButtonEditModeMoreEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonQuitEditModeEnabled MEMBER mButtonQuitEditModeEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonRefreshEnabled MEMBER mButtonRefreshEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ButtonBrowseModeMoreEnabled MEMBER mButtonBrowseModeMoreEnabled NOTIFY enabledChanged)
    Q_PROPERTY(Platform::RelayCommand* EditModeCommand MEMBER EditModeCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* BrowseModeCommand MEMBER BrowseModeCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* ChangeViewTypeCommand MEMBER ChangeViewTypeCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* ChangeSortTypeCommand MEMBER ChangeSortTypeCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* UploadCommand MEMBER UploadCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* CreateFolderCommand MEMBER CreateFolderCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* RefreshCommand MEMBER RefreshCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* DownloadCommand MEMBER DownloadCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* MoveCommand MEMBER MoveCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* RenameCommand MEMBER RenameCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* DeleteCommand MEMBER DeleteCommand CONSTANT)

public:
    // The commands exist once this returns, but messages arrive only after Init.
    explicit FileBrowseToolBarViewModel(QObject* parent = nullptr);

    // Subscribes to the browse page's messages. Until then no load or selection changes the
    // enabled flags, which keep the initial values below.
    void Init() override;

    // The folder whose load was started last. It is set at the start of the load, so it stays even
    // if that load fails.
    QString NavigatePath() const { return mNavigatePath; }
    // These three name the view and the order that one would switch to.
    QString ChangeViewTypeText() const;
    // A fixed name, "list" or "grid", unlike the two texts, which are looked up as localized
    // strings.
    QString ChangeViewTypeIcon() const;
    QString ChangeSortTypeText() const;
    EFileOpModeType FileOpModeType() const { return mFileOpModeType; }

    // The commands are made once in the constructor and the pointers are const, which is what
    // CONSTANT in their properties promises.
    Platform::RelayCommand* const EditModeCommand;
    Platform::RelayCommand* const BrowseModeCommand;
    Platform::RelayCommand* const ChangeViewTypeCommand;
    Platform::RelayCommand* const ChangeSortTypeCommand;
    Platform::RelayCommand* const UploadCommand;
    Platform::RelayCommand* const CreateFolderCommand;
    Platform::RelayCommand* const RefreshCommand;
    // The one command that passes the selected entries along in its message. Move, rename and
    // delete send only the request and leave the selection to the browse page.
    Platform::RelayCommand* const DownloadCommand;
    Platform::RelayCommand* const MoveCommand;
    Platform::RelayCommand* const RenameCommand;
    Platform::RelayCommand* const DeleteCommand;

Q_SIGNALS:
    void navigatePathChanged();
    // Covers both the text and the icon of the view switch.
    void viewTypeChanged();
    void sortTypeChanged();
    void fileOpModeTypeChanged();
    // Shared by all the enabled flags, so one emission makes the bindings read every flag again. A
    // handler that changes several should write them first and emit afterwards.
    void enabledChanged();

private:
    using EFileListSortType = BusinessLogic::FileManager::EFileListSortType;

    void OnFileBrowseStartMessage(const FileBrowseStartMessage& message);
    // The folder buttons come back after a failed load too, so the user can refresh or upload.
    // Editing, sorting and the change of view need a load that succeeded and found entries.
    void OnFileBrowseEndMessage(const FileBrowseEndMessage& message);
    void OnSelectFileItemChange(const SelectFileItemChange& message);
    void OnFileCountChangeMessage(const FileCountChangeMessage& message);

    void OnEditModeClicked();
    // Also runs when a delete, move or rename ends or download tasks have been added.
    void OnBrowseModeClicked();
    void OnChangeViewTypeClicked();
    void OnChangeSortTypeClicked();
    QCoro::Task<void> OnCreateFolderClicked();
    // This handler and the static ones below touch no state of the bar; they only send a request.
    static void OnRefreshClicked();
    static void OnUploadClicked() { FileManagerUtility::SendUploadFileMessage(); }
    static void OnMoveClicked() { FileManagerUtility::SendMoveFileMessage(); }
    static void OnRenameClicked() { FileManagerUtility::SendRenameFileMessage(); }
    static void OnDeleteClicked() { FileManagerUtility::SendDeleteFileMessage(); }
    // Takes a copy of the selection, waits for the databases, reads the download folder or asks
    // for one, and only then sends the message. Any step that yields nothing ends it.
    QCoro::Task<void> OnDownloadClicked();
    /// Empty when the user chose no folder.
    QCoro::Task<QString> GuideUserSetDownloadPath();

    void SetFileOpMode(EFileOpModeType mode);
    // Passing true would also switch on the actions that need a selection, whatever is selected.
    // Its one caller passes false, when a load starts.
    void SetAllButtonEnabled(bool enabled);
    /// The buttons that need no selection.
    void SetFolderButtonsEnabled(bool enabled);
    /// What makes sense only for a folder with entries.
    void SetEntryActionsEnabled(bool enabled);

    QString mNavigatePath;
    EFileOpModeType mFileOpModeType = EFileOpModeType::EFILEOPMODE_BROWSE;
    // These four start false because nothing is selected yet. OnSelectFileItemChange writes each
    // together with the button flag of the same action.
    bool mFlyoutItemDownloadEnabled = false;
    bool mFlyoutItemMoveEnabled = false;
    bool mFlyoutItemRenameEnabled = false;
    bool mFlyoutItemDeleteEnabled = false;
    bool mFlyoutItemChangeSortTypeEnabled = true;
    bool mFlyoutItemChangeViewTypeEnabled = true;
    // Written by SetFolderButtonsEnabled and by SetEntryActionsEnabled, so the later call decides.
    bool mButtonEditModeEnabled = true;
    bool mButtonDownloadEnabled = false;
    bool mButtonMoveEnabled = false;
    bool mButtonRenameEnabled = false;
    bool mButtonDeleteEnabled = false;
    bool mButtonUploadEnabled = true;
    bool mButtonCreateFolderEnabled = true;
    bool mButtonEditModeMoreEnabled = true;
    bool mButtonQuitEditModeEnabled = true;
    bool mButtonRefreshEnabled = true;
    bool mButtonBrowseModeMoreEnabled = true;
    // Must start equal to the sort type in FileBrowsePageViewModel, because only a click publishes
    // it. With different starting values, the label would be wrong until the first click.
    EFileListSortType mCurrentSortType = EFileListSortType::FILELIST_SORT_BY_MODIFYTIME;
    // Starts as the list, like the browse page's own view type, for the same reason.
    EFileViewType mCurrentViewType = EFileViewType::EFILEVIEW_LIST;
    // The entries named by the latest selection message. OnDownloadClicked copies them before it
    // first waits, since a new message may replace them meanwhile.
    FileViewItemList mSelection;
};

} // namespace KelpaNuve
