#pragma once

#include "app/viewmodels/transfer/FileTransferToolBarSide.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "platform/window/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// The transfer page's tool bar: the switch between the two lists, and each list's buttons. It talks to the lists only
/// through messages. A side's state is in Download or Upload, and is also offered here under a name of its own.
class FileTransferToolBarViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int SelectTransTypeIndex READ SelectTransTypeIndex WRITE SetSelectTransTypeIndex NOTIFY
                   selectTransTypeIndexChanged)
    Q_PROPERTY(bool DownloadTabEnabled READ IsSwitchEnabled NOTIFY changed)
    Q_PROPERTY(bool UploadTabEnabled READ IsSwitchEnabled NOTIFY changed)
    Q_PROPERTY(KelpaNuve::FileTransferToolBarSide* Download MEMBER Download CONSTANT)
    Q_PROPERTY(KelpaNuve::FileTransferToolBarSide* Upload MEMBER Upload CONSTANT)

    // clang-format off
    Q_PRIVATE_PROPERTY(Download, QString ListBoxItemDownloadContent READ Label NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, bool DownloadPauseAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, bool DownloadEnqueueAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, bool DownloadDeleteAllEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, bool DownloadDeleteSelectEnabled READ HasSelection NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, bool DownloadEnterEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, bool DownloadQuitEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, Platform::Visibility DownloadCtrlPanelVisibility READ CtrlPanelVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, Platform::Visibility DownloadPauseAllVisibility READ PauseAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, Platform::Visibility DownloadEnqueueAllVisibility READ EnqueueAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, Platform::Visibility DownloadCtrlBrowseModePanelVisibility READ BrowseModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, Platform::Visibility DownloadCtrlEditModePanelVisibility READ EditModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Download, Platform::RelayCommand* QuitDownloadEditModeCommand MEMBER QuitEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Download, Platform::RelayCommand* EnterDownloadEditModeCommand MEMBER EnterEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Download, Platform::RelayCommand* DownloadPauseAllCommand MEMBER PauseAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Download, Platform::RelayCommand* DownloadEnqueueAllCommand MEMBER EnqueueAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Download, Platform::RelayCommand* DownloadDeleteAllCommand MEMBER DeleteAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Download, Platform::RelayCommand* DownloadDeleteSelectCommand MEMBER DeleteSelectCommand CONSTANT)

    Q_PRIVATE_PROPERTY(Upload, QString ListBoxItemUploadContent READ Label NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, bool UploadPauseAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, bool UploadEnqueueAllEnabled READ HasIncompleteTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, bool UploadDeleteAllEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, bool UploadDeleteSelectEnabled READ HasSelection NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, bool UploadEnterEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, bool UploadQuitEditModeEnabled READ HasTasks NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, Platform::Visibility UploadCtrlPanelVisibility READ CtrlPanelVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, Platform::Visibility UploadPauseAllVisibility READ PauseAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, Platform::Visibility UploadEnqueueAllVisibility READ EnqueueAllVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, Platform::Visibility UploadCtrlBrowseModePanelVisibility READ BrowseModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, Platform::Visibility UploadCtrlEditModePanelVisibility READ EditModeVisibility NOTIFY changed)
    Q_PRIVATE_PROPERTY(Upload, Platform::RelayCommand* QuitUploadEditModeCommand MEMBER QuitEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Upload, Platform::RelayCommand* EnterUploadEditModeCommand MEMBER EnterEditModeCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Upload, Platform::RelayCommand* UploadPauseAllCommand MEMBER PauseAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Upload, Platform::RelayCommand* UploadEnqueueAllCommand MEMBER EnqueueAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Upload, Platform::RelayCommand* UploadDeleteAllCommand MEMBER DeleteAllCommand CONSTANT)
    Q_PRIVATE_PROPERTY(Upload, Platform::RelayCommand* UploadDeleteSelectCommand MEMBER DeleteSelectCommand CONSTANT)
    // clang-format on

public:
    static constexpr int LISTBOXITEM_INDEX_DOWNLOAD = 0;
    static constexpr int LISTBOXITEM_INDEX_UPLOAD = 1;

    explicit FileTransferToolBarViewModel(QObject* parent = nullptr);

    void Init() override;

    int SelectTransTypeIndex() const { return mTransTypeSelectIndex; }
    void SetSelectTransTypeIndex(int index);
    bool IsSwitchEnabled() const { return !Download->IsEditing() && !Upload->IsEditing(); }

    FileTransferToolBarSide* const Download;
    FileTransferToolBarSide* const Upload;

Q_SIGNALS:
    void selectTransTypeIndexChanged();
    void changed();

private:
    void OnTransTypeIndexChange();
    void OnTaskCountChange(const TaskCountChangeMessage& message);
    void OnSelectItemChange(const SelectItemChangeMessage& message);
    void OnFileTransTabIndexChange(const FileTransTabIndexChange& message);

    int mTransTypeSelectIndex = LISTBOXITEM_INDEX_DOWNLOAD;
};

} // namespace KelpaNuve
