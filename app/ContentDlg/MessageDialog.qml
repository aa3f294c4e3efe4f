import QtQuick
import QtQuick.Layouts
import KelpaNuve

DialogFrame {
    id: frame

    required property MessageDialogState dialog

    contentDialog: dialog
    title: dialog.Title

    PlainLabel {
        objectName: "textBlockMessage"
        Layout.fillWidth: true
        visible: text !== ""
        text: frame.dialog.Message
        wraps: true
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: frame.dialog.CancelText
            visible: frame.dialog.OffersCancel
        },
        ConfirmButton {
            objectName: "buttonOK"
            contentDialog: frame.dialog
            text: frame.dialog.OkText
        }
    ]
}
