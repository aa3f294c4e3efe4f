import QtQuick
import KelpaNuve

// Makes its square parent look round, without a shader, by covering the corners in the `color` of what lies behind.
Item {
    id: mask

    property color color: Theme.surface

    anchors.fill: parent
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        radius: width / 2
        color: Theme.clear
        border.width: Math.ceil(mask.width / 4)
        border.color: mask.color
    }
}
