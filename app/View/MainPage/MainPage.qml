import QtQuick
import KelpaNuve

// The side bar beside the browse page or the transfer page, with the operation panel and the toasts above them.
FocusScope {
    id: page

    readonly property MainPageViewModel mainViewModel: MainPageViewModel {}
    readonly property bool signingOut: leftSideBar.leftSideBarViewModel.IsSigningOut

    // A hidden page must not keep the keyboard. The one that appears takes it, unless the tabs are being worked by key.
    // A hidden page also stays out of the window: item views lay out their rows whether shown or not, and the hidden
    // one would build rows for every page of entries or tasks that arrives. It keeps its state and place meanwhile.
    component PageContainer: FocusScope {
        id: container

        required property Item sideBar
        default property Item page

        x: sideBar.width
        width: parent.width - x
        height: parent.height
        enabled: visible
        onVisibleChanged: {
            if (visible && !sideBar.activeFocus)
                focus = true;
        }

        Binding {
            target: container.page
            property: "parent"
            value: container.visible ? container : null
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
            id: browseContainer

            objectName: "FileBrowseContainer"
            sideBar: leftPanelContainer
            visible: MainPageTypeToBrowseVisiblityConverter.Of(page.mainViewModel.MainPageType)
            focus: true

            FileBrowsePage {
                width: browseContainer.width
                height: browseContainer.height
                focus: true
            }
        }

        PageContainer {
            id: transferContainer

            objectName: "FileTransferContainer"
            sideBar: leftPanelContainer
            visible: MainPageTypeToTransferVisiblityConverter.Of(page.mainViewModel.MainPageType)

            FileTransferPage {
                width: transferContainer.width
                height: transferContainer.height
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
