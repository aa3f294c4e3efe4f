pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// What the list and the grid share: the keyboard, what a click does, and telling the view-model which rows show.
FocusScope {
    id: base

    required property FileViewViewModel viewModel
    property alias delegate: entries.delegate
    property real cellHeight
    property int columns: 1
    property real headerHeight: 0
    readonly property real cellWidth: Math.floor(grid.width / columns)
    readonly property bool selecting: viewModel.SelectMode === FileViewViewModel.Multiple
    // The current entry is marked only for someone who is using the keyboard.
    property bool keyboardInUse: false
    property bool entryClicked: false

    function activate(index: int) {
        grid.currentIndex = index;
        if (selecting)
            viewModel.FileViewSelectionChanged(index);
        else
            viewModel.ListViewItemClick(index);
    }

    function click(index: int) {
        keyboardInUse = false;
        entryClicked = true;
        grid.forceActiveFocus();
        activate(index);
    }

    function handleKey(event) {
        // Entries that arrived since the last frame count too: End leads to the last of them.
        grid.forceLayout();
        const step = listKeys.stepOf(event.key);
        if (step !== 0) {
            // The first arrow key in a folder only marks where the keyboard starts.
            if (keyboardInUse || entryClicked || Math.abs(step) > columns)
                grid.currentIndex = listKeys.indexAfter(grid.currentIndex, step);
            listKeys.bringIntoSight(grid, grid.currentIndex);
        } else if (![Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key)) {
            return;
        } else if (!event.isAutoRepeat) {
            activate(grid.currentIndex);
        }
        keyboardInUse = true;
        event.accepted = true;
    }

    visible: viewModel.ViewVisibility === Visibility.Visible
    focus: visible

    // The view keeps its current entry when the entries are read anew from the start, as for a refresh, another folder
    // or another order, so the keyboard would go on from a place that is no longer in sight. It starts at the top again,
    // as in a folder just opened. A later page that joins the entries leaves it where it is.
    Connections {
        target: base.viewModel.FileViewItems

        function onModelReset() {
            grid.currentIndex = 0;
            base.keyboardInUse = false;
        }
    }

    ListKeys {
        id: listKeys

        count: grid.count
        columns: base.columns
        viewHeight: grid.height
        rowHeight: base.cellHeight
    }

    GridView {
        id: grid

        readonly property int firstShown: Math.floor((contentY - originY) / cellHeight) * base.columns
        readonly property int shownEnd: Math.ceil((contentY - originY + height) / cellHeight) * base.columns
        readonly property point shownRows: Qt.point(firstShown, shownEnd)

        objectName: "fileItems"
        anchors.fill: parent
        anchors.topMargin: base.headerHeight
        anchors.leftMargin: Theme.spaceMedium
        anchors.rightMargin: Theme.spaceMedium
        topMargin: Theme.spaceTiny
        bottomMargin: Theme.spaceMedium
        cellWidth: base.cellWidth
        cellHeight: base.cellHeight
        reuseItems: true
        cacheBuffer: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        focus: true
        activeFocusOnTab: true
        onCountChanged: base.entryClicked = base.entryClicked && count > 0
        onShownRowsChanged: base.viewModel.ShowRows(firstShown, shownEnd)

        Keys.onPressed: event => base.handleKey(event)
        // Of the Tab that brings the keyboard here, only the release arrives.
        Keys.onReleased: event => {
            if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
                base.keyboardInUse = true;
        }

        Accessible.role: Accessible.List
        Accessible.name: Texts.Get("MAINPAGE_BROWSE_FILE_LIST")

        // Screen readers would still announce an entry that waits to be reused, and Qt 6.4's grid does not tell it so.
        model: DelegateModel {
            id: entries

            model: base.viewModel.FileViewItems
            onItemPooled: (index, entry) => entry.visible = false
            onItemReused: (index, entry) => entry.visible = true
        }

        T.ScrollBar.vertical: ThinScrollBar {
            parent: base
            x: base.width - width
            y: grid.y
            height: grid.height
        }
    }
}
