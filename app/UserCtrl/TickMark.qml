import QtQuick
import KelpaNuve

// The square of a check box. On its own it marks the selected rows and tiles, which take the clicks themselves.
Rectangle {
    id: mark

    property bool checked: false
    property bool hovered: false
    property bool pressed: false

    implicitWidth: 18
    implicitHeight: 18
    radius: Theme.radiusSmall
    color: !checked ? (pressed ? Theme.divider : Theme.surface)
         : pressed ? Theme.accentPressed
         : hovered ? Theme.accentHover : Theme.commonBlueColor
    border.width: checked ? 0 : 1
    border.color: hovered ? Theme.commonBlueColor : Theme.outlineStrong

    Icon {
        anchors.centerIn: parent
        name: mark.checked ? "check" : ""
        tone: "white"
    }
}
