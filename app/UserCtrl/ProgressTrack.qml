import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A thin progress bar whose `value` is a percentage.
T.ProgressBar {
    id: bar

    property color color: Theme.commonBlueColor

    implicitWidth: 160
    implicitHeight: 4
    to: 100

    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.Get("COMMON_PROGRESS")

    contentItem: Item {
        Rectangle {
            width: bar.position > 0 ? Math.max(height, bar.position * parent.width) : 0
            height: parent.height
            radius: height / 2
            color: bar.color
        }
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.pressed
    }
}
