pragma ComponentBehavior: Bound
import QtQuick
import KelpaNuve

// A busy indicator. It steps a dozen times a second in place of turning at frame rate, and rests while unseen.
Item {
    id: spinner

    property color color: Theme.commonBlueColor
    readonly property int dotCount: 8
    readonly property bool running: visible && Window.visibility !== Window.Hidden
                                    && Window.visibility !== Window.Minimized
    property int leadingDot: 0

    implicitWidth: 32
    implicitHeight: 32

    Accessible.role: Accessible.Animation
    Accessible.name: Texts.Get("COMMON_BUSY")

    Timer {
        interval: 90
        repeat: true
        running: spinner.running
        onTriggered: spinner.leadingDot = (spinner.leadingDot + 1) % spinner.dotCount
    }

    Repeater {
        model: spinner.dotCount

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / spinner.dotCount

            x: (spinner.width - width) * (1 + Math.sin(angle)) / 2
            y: (spinner.height - height) * (1 - Math.cos(angle)) / 2
            width: Math.round(spinner.width / 5)
            height: width
            radius: width / 2
            color: spinner.color
            opacity: 1 - (spinner.leadingDot - index + spinner.dotCount) % spinner.dotCount / (spinner.dotCount + 0.5)
        }
    }
}
