import QtQuick
import KelpaNuve

// One line of plain text. When it is cut short, the tooltip shows all of it.
PlainLabel {
    id: label

    // Made only while the text is cut short, for a list makes a screenful of rows with labels within one frame. Wired
    // here because Qt 6.4's Loader refuses a component that is bound to its surroundings.
    Loader {
        anchors.fill: parent
        active: label.truncated
        sourceComponent: PlainToolTip {
            shown: pointer.hovered

            HoverHandler {
                id: pointer
            }
        }

        onLoaded: (item as PlainToolTip).text = Qt.binding(() => label.text)
    }
}
