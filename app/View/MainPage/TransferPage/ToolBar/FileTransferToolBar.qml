import QtQuick
import KelpaNuve

// The switch between the two transfer lists, and the buttons of the one that is shown.
Item {
    id: toolBar

    readonly property FileTransferToolBarViewModel viewModel: FileTransferToolBarViewModel {}

    state: Window.width < Theme.wideThreshold ? "narrowState" : "wideState"
    states: [
        State { name: "wideState" },
        State { name: "narrowState" }
    ]

    Accessible.role: Accessible.ToolBar
    Accessible.name: Texts.Get("SIDEBAR_TRANSFERS")

    SegmentedSwitch {
        objectName: "listBoxTransType"
        x: Theme.spaceLarge
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        labels: [toolBar.viewModel.ListBoxItemDownloadContent, toolBar.viewModel.ListBoxItemUploadContent]
        currentIndex: toolBar.viewModel.SelectTransTypeIndex
        enabled: toolBar.viewModel.DownloadTabEnabled && toolBar.viewModel.UploadTabEnabled
        onActivated: index => toolBar.viewModel.SelectTransTypeIndex = index
        Accessible.name: Texts.Get("TRANSFER_TOOLBAR_SWITCH")
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceLarge
        anchors.verticalCenter: parent.verticalCenter

        FileTransferToolBarPanel {
            sideName: "Download"
            wide: toolBar.state === "wideState"

            side: FileTransferSideBindings {
                ctrlPanelVisibility: toolBar.viewModel.DownloadCtrlPanelVisibility
                ctrlBrowseModePanelVisibility: toolBar.viewModel.DownloadCtrlBrowseModePanelVisibility
                ctrlEditModePanelVisibility: toolBar.viewModel.DownloadCtrlEditModePanelVisibility
                pauseAllVisibility: toolBar.viewModel.DownloadPauseAllVisibility
                enqueueAllVisibility: toolBar.viewModel.DownloadEnqueueAllVisibility
                pauseAllEnabled: toolBar.viewModel.DownloadPauseAllEnabled
                enqueueAllEnabled: toolBar.viewModel.DownloadEnqueueAllEnabled
                deleteAllEnabled: toolBar.viewModel.DownloadDeleteAllEnabled
                deleteSelectEnabled: toolBar.viewModel.DownloadDeleteSelectEnabled
                enterEditModeEnabled: toolBar.viewModel.DownloadEnterEditModeEnabled
                quitEditModeEnabled: toolBar.viewModel.DownloadQuitEditModeEnabled
                pauseAllCommand: toolBar.viewModel.DownloadPauseAllCommand
                enqueueAllCommand: toolBar.viewModel.DownloadEnqueueAllCommand
                deleteAllCommand: toolBar.viewModel.DownloadDeleteAllCommand
                deleteSelectCommand: toolBar.viewModel.DownloadDeleteSelectCommand
                enterEditModeCommand: toolBar.viewModel.EnterDownloadEditModeCommand
                quitEditModeCommand: toolBar.viewModel.QuitDownloadEditModeCommand
            }
        }

        FileTransferToolBarPanel {
            sideName: "Upload"
            wide: toolBar.state === "wideState"

            side: FileTransferSideBindings {
                ctrlPanelVisibility: toolBar.viewModel.UploadCtrlPanelVisibility
                ctrlBrowseModePanelVisibility: toolBar.viewModel.UploadCtrlBrowseModePanelVisibility
                ctrlEditModePanelVisibility: toolBar.viewModel.UploadCtrlEditModePanelVisibility
                pauseAllVisibility: toolBar.viewModel.UploadPauseAllVisibility
                enqueueAllVisibility: toolBar.viewModel.UploadEnqueueAllVisibility
                pauseAllEnabled: toolBar.viewModel.UploadPauseAllEnabled
                enqueueAllEnabled: toolBar.viewModel.UploadEnqueueAllEnabled
                deleteAllEnabled: toolBar.viewModel.UploadDeleteAllEnabled
                deleteSelectEnabled: toolBar.viewModel.UploadDeleteSelectEnabled
                enterEditModeEnabled: toolBar.viewModel.UploadEnterEditModeEnabled
                quitEditModeEnabled: toolBar.viewModel.UploadQuitEditModeEnabled
                pauseAllCommand: toolBar.viewModel.UploadPauseAllCommand
                enqueueAllCommand: toolBar.viewModel.UploadEnqueueAllCommand
                deleteAllCommand: toolBar.viewModel.UploadDeleteAllCommand
                deleteSelectCommand: toolBar.viewModel.UploadDeleteSelectCommand
                enterEditModeCommand: toolBar.viewModel.EnterUploadEditModeCommand
                quitEditModeCommand: toolBar.viewModel.QuitUploadEditModeCommand
            }
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
