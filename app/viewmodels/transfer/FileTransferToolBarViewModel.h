#pragma once

#include "app/viewmodels/transfer/FileTransferToolBarSide.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "platform/window/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The transfer page's tool bar: the switch between the two lists, and each list's buttons. It talks to the lists only
/// through messages. The two sides work alike, so the properties of each are read from a FileTransferToolBarSide.
class FileTransferToolBarViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int SelectTransTypeIndex READ SelectTransTypeIndex WRITE SetSelectTransTypeIndex NOTIFY
                   selectTransTypeIndexChanged)
    Q_PROPERTY(bool DownloadTabEnabled READ IsSwitchEnabled NOTIFY changed)
    Q_PROPERTY(bool UploadTabEnabled READ IsSwitchEnabled NOTIFY changed)

    // clang-format off
    Q_PRIVATE_PROPERTY(mDownload, QString ListBoxItemDownloadContent READ Label NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, bool DownloadPauseAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, bool DownloadEnqueueAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, bool DownloadDeleteAllEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, bool DownloadDeleteSelectEnabled READ HasSelection NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, bool DownloadEnterEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, bool DownloadQuitEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, Platform::Visibility DownloadCtrlPanelVisibility READ CtrlPanelVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, Platform::Visibility DownloadPauseAllVisibility READ PauseAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, Platform::Visibility DownloadEnqueueAllVisibility READ EnqueueAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, Platform::Visibility DownloadCtrlBrowseModePanelVisibility READ BrowseModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, Platform::Visibility DownloadCtrlEditModePanelVisibility READ EditModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mDownload, Platform::RelayCommand* QuitDownloadEditModeCommand MEMBER QuitEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mDownload, Platform::RelayCommand* EnterDownloadEditModeCommand MEMBER EnterEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mDownload, Platform::RelayCommand* DownloadPauseAllCommand MEMBER PauseAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mDownload, Platform::RelayCommand* DownloadEnqueueAllCommand MEMBER EnqueueAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mDownload, Platform::RelayCommand* DownloadDeleteAllCommand MEMBER DeleteAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mDownload, Platform::RelayCommand* DownloadDeleteSelectCommand MEMBER DeleteSelectCommand CONSTANT)

    Q_PRIVATE_PROPERTY(mUpload, QString ListBoxItemUploadContent READ Label NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, bool UploadPauseAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, bool UploadEnqueueAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, bool UploadDeleteAllEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, bool UploadDeleteSelectEnabled READ HasSelection NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, bool UploadEnterEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, bool UploadQuitEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, Platform::Visibility UploadCtrlPanelVisibility READ CtrlPanelVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, Platform::Visibility UploadPauseAllVisibility READ PauseAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, Platform::Visibility UploadEnqueueAllVisibility READ EnqueueAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, Platform::Visibility UploadCtrlBrowseModePanelVisibility READ BrowseModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, Platform::Visibility UploadCtrlEditModePanelVisibility READ EditModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(mUpload, Platform::RelayCommand* QuitUploadEditModeCommand MEMBER QuitEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mUpload, Platform::RelayCommand* EnterUploadEditModeCommand MEMBER EnterEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mUpload, Platform::RelayCommand* UploadPauseAllCommand MEMBER PauseAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mUpload, Platform::RelayCommand* UploadEnqueueAllCommand MEMBER EnqueueAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mUpload, Platform::RelayCommand* UploadDeleteAllCommand MEMBER DeleteAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(mUpload, Platform::RelayCommand* UploadDeleteSelectCommand MEMBER DeleteSelectCommand CONSTANT)
    // clang-format on

public:
    static constexpr int LISTBOXITEM_INDEX_DOWNLOAD = 0;
    static constexpr int LISTBOXITEM_INDEX_UPLOAD = 1;

    explicit FileTransferToolBarViewModel(QObject* parent = nullptr);

    void Init() override;

    int SelectTransTypeIndex() const { return mTransTypeSelectIndex; }
    void SetSelectTransTypeIndex(int index);
    bool IsSwitchEnabled() const { return !mDownload->IsEditing() && !mUpload->IsEditing(); }

Q_SIGNALS:
    void selectTransTypeIndexChanged();
    void changed();

private:
    void OnTransTypeIndexChange();
    void OnTaskCountChange(const TaskCountChangeMessage& message);
    void OnSelectItemChange(const SelectItemChangeMessage& message);
    void OnFileTransTabIndexChange(const FileTransTabIndexChange& message);

    FileTransferToolBarSide* const mDownload;
    FileTransferToolBarSide* const mUpload;
    int mTransTypeSelectIndex = LISTBOXITEM_INDEX_DOWNLOAD;
};

} // namespace KelpaNuve
