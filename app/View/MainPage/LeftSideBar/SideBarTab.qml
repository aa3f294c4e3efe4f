import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// One tab of the side bar: a picture, on the accent while the tab is current, above a caption.
T.AbstractButton {
    id: tab

    property bool current: false
    property bool hasKeyboard: false
    property alias imageName: image.objectName
    property alias imageAddress: image.address

    implicitWidth: Theme.sideBarWidth - Theme.spaceTiny
    implicitHeight: 54
    hoverEnabled: enabled
    focusPolicy: Qt.NoFocus

    Accessible.role: Accessible.PageTab
    Accessible.onRoleChanged: Accessible.role = Accessible.PageTab // A control puts its own role back.
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: current

    contentItem: PlainLabel {
        text: tab.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        color: tab.current ? Theme.textLink : Theme.textMuted
        font.pixelSize: Theme.fontSmall
        Accessible.ignored: true
    }

    background: Item {
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 34
            radius: Theme.radiusLarge
            color: tab.current ? Theme.commonBlueColor
                 : tab.down ? Theme.pressed
                 : tab.hovered ? Theme.hover : Theme.clear

            PackageImage {
                id: image

                anchors.centerIn: parent
                width: 24
                height: 24
            }

            FocusRing {
                visible: tab.current && tab.hasKeyboard
                radius: Theme.radiusLarge - anchors.margins
            }
        }
    }
}
