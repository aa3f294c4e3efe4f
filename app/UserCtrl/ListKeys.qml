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

    // Scrolls `view` as little as brings the entry at `index` fully into sight. The view's own positioning keeps the
    // rows in sight until those at the entry are made, so a long jump would make a screenful of rows from nothing.
    // Moved first as its scroll bar moves it, the view hands the rows it leaves over for reuse; the positioning then
    // corrects what the estimate missed, as rows vary where a list has group headers.
    function bringIntoSight(view: ItemView, index: int) {
        const rows = Math.ceil(view.count / columns);
        const rowExtent = rows > 0 ? view.contentHeight / rows : 0;
        const top = view.originY + Math.floor(index / columns) * rowExtent;
        const far = top + 2 * rowExtent < view.contentY || top - rowExtent > view.contentY + view.height;
        if (far && !view.itemAtIndex(index)) {
            const first = view.originY - view.topMargin;
            const last = view.originY + view.contentHeight + view.bottomMargin - view.height;
            const wanted = top < view.contentY ? top : top + rowExtent - view.height;
            view.contentY = Math.max(first, Math.min(last, wanted));
        }
        view.positionViewAtIndex(index, ItemView.Contain);
    }
}
