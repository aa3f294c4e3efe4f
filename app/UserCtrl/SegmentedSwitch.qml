pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A row of `labels` of which one is current. It only reports a choice: its owner answers by setting `currentIndex`.
T.Control {
    id: control

    property var labels: []
    property int currentIndex: 0

    signal activated(int index)

    function choose(index: int) {
        if (index >= 0 && index < labels.length && index !== currentIndex)
            activated(index);
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeight
    padding: 2
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus

    Keys.onLeftPressed: choose(currentIndex - 1)
    Keys.onRightPressed: choose(currentIndex + 1)

    Accessible.role: Accessible.PageTabList
    Accessible.onRoleChanged: Accessible.role = Accessible.PageTabList // A control puts its own role back.
    Accessible.description: labels[currentIndex] ?? ""

    contentItem: Row {
        spacing: 2

        Repeater {
            model: control.labels.length

            T.AbstractButton {
                id: segment

                required property int index
                readonly property bool current: index === control.currentIndex

                width: Math.max(96, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
                height: control.availableHeight
                horizontalPadding: Theme.spaceMedium
                text: control.labels[index] ?? ""
                hoverEnabled: enabled
                focusPolicy: Qt.NoFocus
                onClicked: control.choose(index)

                Accessible.role: Accessible.PageTab
                Accessible.onRoleChanged: Accessible.role = Accessible.PageTab // A control puts its own role back.
                Accessible.name: text
                Accessible.selectable: true
                Accessible.selected: current

                contentItem: PlainLabel {
                    text: segment.text
                    horizontalAlignment: Text.AlignHCenter
                    color: segment.current ? Theme.textLink : Theme.text
                    Accessible.ignored: true
                }

                background: Rectangle {
                    radius: Theme.radius
                    color: segment.current ? Theme.surface
                         : segment.down ? Theme.pressed
                         : segment.hovered ? Theme.hover : Theme.clear
                    border.width: segment.current ? 1 : 0
                    border.color: Theme.outline
                }
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius + control.padding
        color: Theme.hover

        FocusRing {
            visible: control.visualFocus
            radius: Theme.radiusLarge
        }
    }
}
