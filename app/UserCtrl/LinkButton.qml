import QtQuick
import KelpaNuve

// A button that looks like a link. When its text is cut short, the tooltip shows all of it.
BaseButton {
    id: button

    property color color: Theme.textLink

    padding: 2
    toolTip: label.truncated ? text : ""
    Accessible.role: Accessible.Link
    Accessible.onRoleChanged: Accessible.role = Accessible.Link // A control puts its own role back.

    contentItem: PlainLabel {
        id: label

        text: button.text
        color: button.down ? Qt.darker(button.color, 1.3) : button.color
        font.pixelSize: button.font.pixelSize
        font.underline: button.hovered
        Accessible.ignored: true
    }

    HoverHandler {
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
