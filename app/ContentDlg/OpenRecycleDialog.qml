import QtQuick
import QtQuick.Layouts
import KelpaNuve

DialogFrame {
    id: frame

    required property OpenRecycleDialogState dialog

    contentDialog: dialog
    title: Texts.Get("OPENRECYCLEDIALOG_TITLE")

    PlainLabel {
        objectName: "textBlockTip"
        Layout.fillWidth: true
        text: Texts.Get("OPENRECYCLEDIALOG_TEXTBLOCKTIP")
        wraps: true
    }

    TickBox {
        objectName: "checkBoxNoLongerPrompt"
        text: Texts.Get("OPENRECYCLEDIALOG_CHECKBOXNOLONGERPROMPT")
        checked: frame.dialog.IsNoLongerPrompt
        onToggled: frame.dialog.IsNoLongerPrompt = checked
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: Texts.Get("OPENRECYCLEDIALOG_BUTTONCANCEL")
        },
        ConfirmButton {
            objectName: "buttonOK"
            contentDialog: frame.dialog
            text: Texts.Get("OPENRECYCLEDIALOG_BUTTONOK")
        }
    ]
}
