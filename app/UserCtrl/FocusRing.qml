import QtQuick
import KelpaNuve

// The outline around the control that has the keyboard.
Rectangle {
    anchors.fill: parent
    anchors.margins: -3
    radius: Theme.radius - anchors.margins
    color: Theme.clear
    border.width: 2
    border.color: Theme.commonBlueColor
}
