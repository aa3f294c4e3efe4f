import QtQuick
import KelpaNuve

// The side bar beside the browse page or the transfer page, with the operation panel and the toasts above them.
FocusScope {
    id: page

    readonly property MainPageViewModel mainViewModel: MainPageViewModel {}
    readonly property bool signingOut: leftSideBar.leftSideBarViewModel.IsSigningOut

    // A hidden page must not keep the keyboard. The one that appears takes it, unless the tabs are being worked by key.
    component PageContainer: FocusScope {
        required property Item sideBar

        x: sideBar.width
        width: parent.width - x
        height: parent.height
        enabled: visible
        onVisibleChanged: {
            if (visible && !sideBar.activeFocus)
                focus = true;
        }
    }

    focus: true

    Rectangle {
        objectName: "MainContainer"
        anchors.fill: parent
        enabled: !page.signingOut
        color: Theme.surface

        FocusScope {
            id: leftPanelContainer

            objectName: "LeftPanelContainer"
            width: Theme.sideBarWidth
            height: parent.height

            LeftSideBar {
                id: leftSideBar

                anchors.fill: parent
            }
        }

        PageContainer {
            objectName: "FileBrowseContainer"
            sideBar: leftPanelContainer
            visible: MainPageTypeToBrowseVisiblityConverter.Of(page.mainViewModel.MainPageType)
            focus: true

            FileBrowsePage {
                anchors.fill: parent
                focus: true
            }
        }

        PageContainer {
            objectName: "FileTransferContainer"
            sideBar: leftPanelContainer
            visible: MainPageTypeToTransferVisiblityConverter.Of(page.mainViewModel.MainPageType)

            FileTransferPage {
                anchors.fill: parent
                focus: true
            }
        }

        ToastStack {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceLarge
            width: 400
            toasts: page.mainViewModel.Toasts
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: page.signingOut
        color: Theme.scrim
    }

    OperationPanel {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: page.signingOut ? 0 : Theme.sideBarWidth / 2
        visible: page.signingOut || page.mainViewModel.ProgressPanelVisiblity === Visibility.Visible
        text: page.signingOut ? Texts.Get("MAINPAGE_SIGNING_OUT") : page.mainViewModel.OpProgressText
    }
}
