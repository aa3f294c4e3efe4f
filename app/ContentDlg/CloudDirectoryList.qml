import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// The folders of the move-target chooser. None is current until an arrow key is pressed, so that Enter opens the one
// that the user has gone to, and otherwise confirms the dialog.
ListView {
    id: list

    property var folders: []

    onFoldersChanged: {
        model = folders;
        currentIndex = -1;
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    activeFocusOnTab: true

    Accessible.role: Accessible.List
    Accessible.name: Texts.Get("CLOUDDIRSELECTDIALOG_FOLDER_LIST")

    T.ScrollBar.vertical: ThinScrollBar {}

    delegate: MouseArea {
        id: row

        required property CloudDirectoryItem modelData

        function open() {
            modelData.NameCommand.Execute();
        }

        function openByKey(event) {
            if (!event.isAutoRepeat)
                open();
        }

        objectName: "directoryItem"
        width: ListView.view.width
        height: Theme.rowHeight - Theme.spaceSmall
        hoverEnabled: true
        onClicked: open()
        // The second half of a double click must not open a folder of the next level.
        onDoubleClicked: mouse => mouse.accepted = true

        ListView.onIsCurrentItemChanged: modelData.IsSelected = ListView.isCurrentItem
        Keys.enabled: modelData.IsSelected
        Keys.onReturnPressed: event => openByKey(event)
        Keys.onEnterPressed: event => openByKey(event)
        Keys.onSpacePressed: event => openByKey(event)

        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.Name
        Accessible.focusable: true
        Accessible.selected: modelData.IsSelected
        Accessible.onPressAction: open()

        ItemBackground {
            anchors.fill: parent
            hovered: row.containsMouse
            pressed: row.containsPress
            focused: row.activeFocus && row.modelData.IsSelected
        }

        PackageImage {
            id: icon

            x: Theme.spaceSmall
            anchors.verticalCenter: parent.verticalCenter
            address: row.modelData.DirectoryImage
        }

        ElidedLabel {
            objectName: "textName"
            x: icon.x + Theme.listIconSize + Theme.spaceMedium
            width: row.width - x - Theme.spaceLarge
            height: row.height
            text: row.modelData.Name
            elide: Text.ElideMiddle
            Accessible.ignored: true
        }
    }
}
