import QtQuick
import KelpaNuve

// The background of a row, a tile or a flat button in each of its states.
Rectangle {
    property bool hovered: false
    property bool pressed: false
    property bool selected: false
    property bool focused: false

    radius: Theme.radius
    color: selected ? (hovered || pressed ? Theme.selectionHover : Theme.selection)
         : pressed ? Theme.pressed
         : hovered ? Theme.hover : Theme.clear
    border.width: focused ? 2 : 0
    border.color: Theme.commonBlueColor
}
