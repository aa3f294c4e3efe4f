import QtQuick

// Where the arrow, page, Home and End keys lead in a list or a grid of `count` entries.
QtObject {
    required property int count
    required property real viewHeight
    required property real rowHeight
    property int columns: 1

    // 0 for a key that leads nowhere.
    function stepOf(key: int): int {
        const page = Math.max(1, Math.floor(viewHeight / rowHeight)) * columns;
        return {
            [Qt.Key_Left]: columns > 1 ? -1 : 0,
            [Qt.Key_Right]: columns > 1 ? 1 : 0,
            [Qt.Key_Up]: -columns,
            [Qt.Key_Down]: columns,
            [Qt.Key_PageUp]: -page,
            [Qt.Key_PageDown]: page,
            [Qt.Key_Home]: -count,
            [Qt.Key_End]: count
        }[key] ?? 0;
    }

    function indexAfter(index: int, step: int): int {
        return Math.max(0, Math.min(count - 1, index + step));
    }
}
