import QtQuick
import KelpaNuve

DialogFrame {
    id: frame

    required property RenameFileDialogState dialog

    contentDialog: dialog
    title: Texts.Get("RENAMEFILEDIALOG_TITLE")

    FileNameBox {
        objectName: "textBoxFileName"
        entry: frame.dialog
        placeholderText: Texts.Get(frame.dialog.IsDir ? "RENAMEDIALOG_PLACEHOLDER_DIRNAME"
                                                      : "RENAMEDIALOG_PLACEHOLDER_FILENAME")
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: Texts.Get("RENAMEFILEDIALOG_BUTTONCANCEL")
        },
        ConfirmButton {
            objectName: "buttonRename"
            contentDialog: frame.dialog
            text: Texts.Get("RENAMEFILEDIALOG_BUTTONRENAME")
        }
    ]
}
