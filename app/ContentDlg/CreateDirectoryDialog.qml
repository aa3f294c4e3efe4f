import QtQuick
import KelpaNuve

DialogFrame {
    id: frame

    required property CreateDirectoryDialogState dialog

    contentDialog: dialog
    title: Texts.Get("CREATEDIRECTORYDIALOG_TITEL")

    FileNameBox {
        objectName: "textBoxDirectoryName"
        entry: frame.dialog
        placeholderText: Texts.Get("CREATEDIRECTORYDIALOG_TEXTBOX_PLACEHOLDER")
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: Texts.Get("CREATEDIRECTORYDIALOG_BUTTONCANCEL")
        },
        ConfirmButton {
            objectName: "buttonCreate"
            contentDialog: frame.dialog
            text: Texts.Get("CREATEDIRECTORYDIALOG_BUTTONCREATE")
        }
    ]
}
