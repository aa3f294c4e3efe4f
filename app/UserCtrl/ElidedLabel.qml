import QtQuick
import KelpaNuve

// One line of plain text. When it is cut short, the tooltip shows all of it.
PlainLabel {
    id: label

    HoverHandler {
        id: pointer
    }

    PlainToolTip {
        text: label.text
        shown: pointer.hovered && label.truncated
    }
}
