import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import KelpaNuve

DialogFrame {
    id: frame

    required property AutoupdateTipDialogState dialog

    contentDialog: dialog
    title: Texts.Get("AUTOUPDATETIPDLG_TILE")

    PlainLabel {
        objectName: "textBlockTip"
        Layout.fillWidth: true
        text: Texts.Get("AUTOUPDATETIPDLG_SUBTILE", frame.dialog.Version)
    }

    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.min(details.implicitHeight, 240)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: ThinScrollBar {}

        T.TextArea.flickable: T.TextArea {
            id: details

            objectName: "richEditBoxUpgradeContent"
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.spaceMedium
            text: frame.dialog.Detail
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: true
            activeFocusOnTab: true
            selectByMouse: true
            selectByKeyboard: true
            color: Theme.text
            selectedTextColor: Theme.text
            selectionColor: Theme.textSelection
            font.pixelSize: Theme.fontBody
            Accessible.name: Texts.Get("AUTOUPDATETIPDLG_DETAILS")

            background: Rectangle {
                radius: Theme.radius
                color: Theme.ground
                border.color: details.activeFocus ? Theme.commonBlueColor : Theme.divider
            }
        }
    }

    buttons: [
        CancelButton {
            contentDialog: frame.dialog
            text: Texts.Get("AUTOUPDATETIPDLG_BTNCANCEL")
        },
        ConfirmButton {
            objectName: "buttonUpgrade"
            contentDialog: frame.dialog
            text: Texts.Get("AUTOUPDATETIPDLG_BTNUPGRADE")
        }
    ]
}
