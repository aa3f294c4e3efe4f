import QtQuick
import KelpaNuve

// A square button that shows only an icon. Its `text` is its tooltip and its accessible name.
BaseButton {
    id: button

    property string iconName

    toolTip: text

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.iconName
        }
    }

    background: ItemBackground {
        implicitWidth: Theme.controlHeight
        implicitHeight: Theme.controlHeight
        hovered: button.hovered
        pressed: button.down
    }
}
