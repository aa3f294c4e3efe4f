import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// One task of a transfer list. The list keeps spare rows for reuse, and the `item` of such a row may be gone.
T.ItemDelegate {
    id: row

    required property FileTransItem item
    required property int index
    required property FileTransViewActions actions
    property bool wide: true
    property bool selectable: false
    readonly property bool selected: item?.IsSelected ?? false
    readonly property int tickRoom: selectable ? 32 : 0

    function pressByKey(event) {
        if (!event.isAutoRepeat)
            clicked();
    }

    objectName: wide ? "DataTemplateWide" : "DataTemplateNarrow"
    height: 60
    leftInset: Theme.spaceSmall
    rightInset: Theme.spaceMedium
    topInset: 1
    bottomInset: 1
    leftPadding: leftInset + Theme.spaceMedium + tickRoom + (item?.ItemMargin.Left ?? 0)
    rightPadding: rightInset + Theme.spaceSmall
    text: item?.Name ?? ""
    hoverEnabled: true

    onClicked: actions.ListViewItemClick(item)
    Keys.onReturnPressed: event => pressByKey(event)
    Keys.onEnterPressed: event => pressByKey(event)
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: item?.Status ?? ""
    Accessible.selectable: selectable
    Accessible.selected: selected

    background: ItemBackground {
        hovered: row.hovered
        pressed: row.down
        selected: row.selected
        focused: row.activeFocus
    }

    // Made only while the rows can be selected, for the view makes a screenful of rows within one frame. Wired here
    // because Qt 6.4's Loader refuses a component that is bound to its surroundings.
    indicator: Loader {
        x: row.leftInset + Theme.spaceMedium
        y: (row.height - height) / 2
        active: row.selectable
        sourceComponent: TickMark {}

        onLoaded: {
            const mark = item as TickMark;
            mark.checked = Qt.binding(() => row.selected);
            mark.hovered = Qt.binding(() => row.hovered);
            mark.pressed = Qt.binding(() => row.down);
        }
    }

    contentItem: Item {
        PackageImage {
            id: typeImage

            x: row.item?.ContentMargin.Left ?? 0
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.listIconSize
            height: Theme.listIconSize
            address: row.item?.FileTypeImage ?? ""
        }

        FileTransRowDetails {
            anchors.left: typeImage.right
            anchors.right: buttons.left
            anchors.margins: Theme.spaceMedium
            height: parent.height
            item: row.item
            wide: row.wide
        }

        FileTransRowButtons {
            id: buttons

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            item: row.item
            actions: row.actions
            inTabOrder: row.ListView.isCurrentItem
        }
    }
}
