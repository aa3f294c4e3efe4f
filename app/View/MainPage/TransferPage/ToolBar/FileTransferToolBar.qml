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
            side: toolBar.viewModel.Download
            wide: toolBar.state === "wideState"
        }

        FileTransferToolBarPanel {
            sideName: "Upload"
            side: toolBar.viewModel.Upload
            wide: toolBar.state === "wideState"
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
