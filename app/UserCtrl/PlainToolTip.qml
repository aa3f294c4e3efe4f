import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A plain-text tooltip for its parent. The popup exists only while `shown`, so that every row can afford one.
Loader {
    property string text
    property bool shown: false
    // To the right of its parent, not below: in a column of buttons it would cover the next one.
    property bool beside: false

    active: shown && visible && text !== ""

    // Wired here because Qt 6.4's Loader refuses a component that is bound to its surroundings.
    onLoaded: {
        const popup = item as T.ToolTip;
        popup.parent = parent;
        popup.text = Qt.binding(() => text);
        if (beside) {
            popup.x = parent.width + 6;
            popup.y = Qt.binding(() => Math.round((parent.height - popup.height) / 2));
        }
        popup.open();
    }

    sourceComponent: T.ToolTip {
        id: bubble

        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? parent.height + 6 : 0
        implicitWidth: Math.min(360, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
        implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
        margins: Theme.spaceTiny
        horizontalPadding: Theme.spaceSmall
        verticalPadding: Theme.spaceTiny
        delay: 500
        timeout: 8000
        closePolicy: T.Popup.NoAutoClose

        contentItem: PlainLabel {
            text: bubble.text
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
