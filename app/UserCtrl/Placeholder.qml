import QtQuick
import KelpaNuve

// A picture and a tip in the middle of a view that is empty or failed. Its children, such as a button, go below.
Item {
    id: placeholder

    property alias picture: image.address
    property alias tip: label.text
    property alias labelName: label.objectName
    default property alias actions: actionRow.data

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.min(360, placeholder.width - 2 * Theme.spaceHuge)
        spacing: Theme.spaceLarge

        PackageImage {
            id: image

            anchors.horizontalCenter: parent.horizontalCenter
        }

        PlainLabel {
            id: label

            width: parent.width
            wraps: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
        }

        Row {
            id: actionRow

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall
        }
    }
}
