import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A menu of PopupMenuItems. Declared inside its button, it opens below it, flush with its right edge.
T.Menu {
    id: menu

    function widestItem(): real {
        let widest = 0;
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth);
        return widest;
    }

    x: parent ? parent.width - width : 0
    y: parent ? parent.height + Theme.spaceTiny : 0
    implicitWidth: Math.max(180, widestItem() + leftPadding + rightPadding)
    implicitHeight: contentHeight + topPadding + bottomPadding
    margins: Theme.spaceSmall
    padding: 6
    modal: true
    dim: false

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        currentIndex: menu.currentIndex
        interactive: false
    }

    background: Card {}
}
