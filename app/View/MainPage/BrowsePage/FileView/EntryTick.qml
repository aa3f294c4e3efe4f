import QtQuick
import KelpaNuve

// An entry's tick mark, made only while the loader is `active`, as the view is selecting: the rows that a long folder
// brings into sight are quicker to make without one.
Loader {
    property bool checked: false
    property bool hovered: false

    sourceComponent: TickMark {
        objectName: "tickMark"
    }

    // Wired here because Qt 6.4's Loader refuses a component that is bound to its surroundings.
    onLoaded: {
        const mark = item as TickMark;
        mark.checked = Qt.binding(() => checked);
        mark.hovered = Qt.binding(() => hovered);
    }
}
