import QtQuick
import QtQuick.Layouts
import KelpaNuve

// What every dialog's layout shares: the title, the close button, Enter and Escape. Its children form a column, with
// the `buttons` in a row below. In a low window the child with Layout.fillHeight gives way.
FocusScope {
    id: frame

    required property ContentDialog contentDialog
    property string title
    property alias titleName: textBlockTitle.objectName
    property alias buttons: buttonRow.data
    default property alias content: body.data

    function confirmByKey(event) {
        if (!event.isAutoRepeat)
            contentDialog.Confirm();
    }

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 2 * Theme.spaceHuge
    objectName: contentDialog.LayoutName
    focus: true

    Keys.onReturnPressed: event => confirmByKey(event)
    Keys.onEnterPressed: event => confirmByKey(event)
    Keys.onEscapePressed: contentDialog.Hide()

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    data: [
        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.spaceHuge
            spacing: Theme.spaceLarge

            PlainLabel {
                id: textBlockTitle

                objectName: "textBlockTitle"
                Layout.fillWidth: true
                Layout.rightMargin: buttonClose.width
                text: frame.title
                wraps: true
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }

            ColumnLayout {
                id: body

                spacing: Theme.spaceMedium
            }

            RowLayout {
                id: buttonRow

                Layout.alignment: Qt.AlignRight
                Layout.topMargin: Theme.spaceSmall
                Layout.fillHeight: false
                visible: children.length > 0
                spacing: Theme.spaceSmall
            }
        },
        IconButton {
            id: buttonClose

            objectName: "buttonClose"
            x: frame.width - width - Theme.spaceLarge
            y: Theme.spaceLarge + 2
            iconName: "close"
            text: Texts.Get("COMMON_CLOSE")
            onClicked: frame.contentDialog.Hide()
        }
    ]
}
