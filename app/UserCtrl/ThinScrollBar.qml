import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A scroll bar that shows while there is something to scroll and widens under the pointer.
T.ScrollBar {
    id: bar

    implicitWidth: Theme.spaceMedium
    implicitHeight: Theme.spaceMedium
    padding: hovered || pressed ? 2 : 3
    visible: size > 0 && size < 1
    minimumSize: Math.min(1, 32 / Math.max(1, horizontal ? width : height))
    hoverEnabled: true

    Accessible.role: Accessible.ScrollBar
    Accessible.name: Texts.Get("COMMON_SCROLL_BAR")

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: bar.pressed ? Theme.textMuted : bar.hovered ? Theme.outlineStrong : Theme.outline
    }
}
