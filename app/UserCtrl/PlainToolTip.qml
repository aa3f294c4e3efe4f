pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A plain-text tooltip for its parent. The popup exists only while `shown`, so that every row can afford one.
Loader {
    id: tip

    property string text
    property bool shown: false

    active: shown && visible && text !== ""

    sourceComponent: T.ToolTip {
        parent: tip.parent
        x: Math.round((tip.parent.width - width) / 2)
        y: tip.parent.height + 6
        implicitWidth: Math.min(360, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
        implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
        margins: Theme.spaceTiny
        horizontalPadding: Theme.spaceSmall
        verticalPadding: Theme.spaceTiny
        delay: 500
        timeout: 8000
        closePolicy: T.Popup.NoAutoClose
        text: tip.text

        Component.onCompleted: open()

        contentItem: PlainLabel {
            text: tip.text
            wraps: true
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontSmall
        }

        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.inverseSurface
        }
    }
}
