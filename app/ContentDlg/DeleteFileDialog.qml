import QtQuick
import QtQuick.Layouts
import KelpaNuve

DialogFrame {
    id: frame

    required property DeleteFileDialogState dialog

    contentDialog: dialog
    title: Texts.Get("DELETEFILEDIALOG_TITLE")

    PlainLabel {
        objectName: "textBlockConfirmTip"
        Layout.fillWidth: true
        text: Texts.Get("DELETEFILEDIALOG_CONFIRM_TIP")
        wraps: true
    }

    PlainLabel {
        objectName: "textBlockRestoreTip"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceSmall
        text: Texts.Get("DELETEFILEDIALOG_RESTORE_TIP")
        wraps: true
        color: Theme.textMuted
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: Texts.Get("DELETEFILEDIALOG_BUTTONCANCEL")
        },
        ConfirmButton {
            objectName: "buttonDelete"
            contentDialog: frame.dialog
            text: Texts.Get("DELETEFILEDIALOG_BUTTONDELETE")
            kind: PushButton.Danger
        }
    ]
}
