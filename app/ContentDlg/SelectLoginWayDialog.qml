import QtQuick
import QtQuick.Layouts
import KelpaNuve

DialogFrame {
    id: frame

    required property SelectLoginWayDialogState dialog

    implicitWidth: 380
    contentDialog: dialog
    title: Texts.Get("LOGINWAYSELECTDLG_TITLE")

    PushButton {
        objectName: "buttonLoginWayPhone"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight + Theme.spaceSmall
        focus: true
        kind: PushButton.Primary
        text: Texts.Get("LOGINWAYSELECTDLG_PHONE_WAY")
        onClicked: frame.dialog.Select(SelectLoginWayDialogState.LOGINWAY_ACCOUNT_PHONE)
    }

    PushButton {
        objectName: "buttonLoginWayUserName"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight + Theme.spaceSmall
        text: Texts.Get("LOGINWAYSELECTDLG_USERNAME_WAY")
        onClicked: frame.dialog.Select(SelectLoginWayDialogState.LOGINWAY_ACCOUNT_USERNAME)
    }
}
