import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// One list of the transfer page, or its picture and tip while it is empty.
Item {
    id: view

    required property FileTransferViewModel viewModel
    required property FileTransViewActions actions
    required property string title

    // A hidden list must not keep the keyboard.
    enabled: visible
    state: Window.width < Theme.wideThreshold ? "narrowState" : "wideState"
    states: [
        State { name: "wideState" },
        State { name: "narrowState" }
    ]

    Placeholder {
        objectName: "gridEmpty"
        anchors.fill: parent
        visible: view.viewModel.EmptyVisibility === Visibility.Visible
        picture: view.viewModel.EmptyImage
        tip: view.viewModel.EmptyTip
    }

    ListKeys {
        id: listKeys

        count: list.count
        viewHeight: list.height
        rowHeight: list.currentItem?.height ?? list.height
    }

    ListView {
        id: list

        function jump(event) {
            // Tasks that arrived since the last frame count too: End leads to the last of them.
            forceLayout();
            const step = listKeys.stepOf(event.key);
            event.accepted = step !== 0;
            if (event.accepted) {
                currentIndex = listKeys.indexAfter(currentIndex, step);
                listKeys.bringIntoSight(list, currentIndex);
            }
        }

        objectName: "FileTransListView"
        anchors.fill: parent
        visible: view.viewModel.ListViewVisibility === Visibility.Visible
        clip: true
        bottomMargin: Theme.spaceSmall
        boundsBehavior: Flickable.StopAtBounds
        model: view.viewModel.Items
        reuseItems: true
        cacheBuffer: 0
        currentIndex: -1
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        activeFocusOnTab: true

        // The keyboard enters at a row in sight, and comes back to that row rather than to one of its buttons.
        onActiveFocusChanged: {
            if (activeFocus && currentIndex < 0)
                currentIndex = Math.max(0, indexAt(width / 2, contentY + Theme.rowHeight));
            else if (!activeFocus && currentItem)
                currentItem.focus = true;
        }

        Keys.onPressed: event => jump(event)
        T.ScrollBar.vertical: ThinScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: view.title

        // Qt 6.4 cannot create a section delegate that is bound to its surroundings.
        // qmllint disable unqualified
        section.property: "groupName"
        section.delegate: FileTransGroupHeader {
            width: list.width
            groups: view.viewModel.FileTransItemGroups
        }

        delegate: FileTransRow {
            width: list.width
            actions: view.actions
            wide: view.state === "wideState"
            selectable: view.viewModel.SelectMode === FileTransferViewModel.Multiple
        }
        // qmllint enable unqualified
    }
}
