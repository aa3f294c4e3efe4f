import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// An entry of a PopupMenu. One that is not `offered` takes no room and is skipped by the arrow keys.
T.MenuItem {
    id: item

    property string iconName
    property bool offered: true

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: offered ? Theme.controlHeight : 0
    visible: offered
    leftPadding: Theme.spaceSmall + (iconName ? Theme.iconSize + Theme.spaceSmall : 0)
    rightPadding: Theme.spaceLarge
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: enabled
    focusPolicy: offered || activeFocus ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    indicator: Icon {
        x: Theme.spaceSmall
        y: (item.height - height) / 2
        name: item.iconName
    }

    contentItem: PlainLabel {
        text: item.text
        Accessible.ignored: true
    }

    background: ItemBackground {
        hovered: item.highlighted
        pressed: item.down
    }
}
