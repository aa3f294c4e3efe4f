import QtQuick
import QtQuick.Layouts
import KelpaNuve

DialogFrame {
    id: frame

    required property CloudDirectorySelectDialogState dialog
    readonly property CloudDirectorySelectViewModel viewModel: dialog.CloudDirSelectViewModel

    implicitWidth: 520
    contentDialog: dialog
    title: Texts.Get("CLOUDDIRSELECTDIALOG_TITLE")

    NavigateControl {
        objectName: "navigateCtrlSelectDir"
        Layout.fillWidth: true
        filePath: frame.viewModel.NavigatePath
        navigateExt: frame.viewModel
        onFilePathChanged: listViewDirectory.focus = true
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 320
        radius: Theme.radius
        border.color: listViewDirectory.activeFocus && listViewDirectory.visible ? Theme.outlineStrong : Theme.divider
        color: Theme.surface

        CloudDirectoryList {
            id: listViewDirectory

            objectName: "listViewDirectory"
            anchors.fill: parent
            anchors.margins: Theme.spaceTiny
            visible: frame.viewModel.ListViewVisibility === Visibility.Visible
            focus: true
            folders: frame.viewModel.DirectoryItems // qmllint disable type
        }

        Item {
            objectName: "LoadingViewContainer"
            anchors.fill: parent
            visible: frame.viewModel.LoadingViewVisibility === Visibility.Visible

            LoadingControl {
                objectName: "loadingCtrlDirLoading"
                anchors.fill: parent
                progressText: Texts.Get("CLOUDDIRSELECTDIALOG_LOADING")
                Component.onCompleted: setProgressTextFontSize(16)
            }
        }

        Placeholder {
            objectName: "EmptyViewContainer"
            anchors.fill: parent
            visible: frame.viewModel.EmptyViewVisibility === Visibility.Visible
            picture: "/Assets/Images/MainPage/BrowsePage/folderEmpty.png"
            tip: Texts.Get("CLOUDDIRSELECTDIALOG_EMPTY_TIP")
        }

        Placeholder {
            objectName: "ErrorViewContainer"
            anchors.fill: parent
            visible: frame.viewModel.ErrorViewVisibility === Visibility.Visible
            tip: Texts.Get("CLOUDDIRSELECTDIALOG_ERROR_TIP")

            PushButton {
                objectName: "buttonErrorRefresh"
                iconName: "refresh"
                text: Texts.Get("MAINPAGE_BROWSE_REFRESH_BUTTON")
                onClicked: {
                    listViewDirectory.focus = true;
                    frame.viewModel.RefreshCommand.Execute();
                }
            }
        }
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: Texts.Get("CLOUDDIRSELECTDIALOG_BUTTONCANCEL")
        },
        ConfirmButton {
            objectName: "buttonMove"
            contentDialog: frame.dialog
            text: Texts.Get("CLOUDDIRSELECTDIALOG_BUTTONMOVE")
        }
    ]
}
