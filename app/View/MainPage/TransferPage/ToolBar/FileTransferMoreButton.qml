import QtQuick
import KelpaNuve

// Offers in a menu what a narrow tool bar has no room for.
IconButton {
    id: button

    required property FileTransferSideBindings side
    required property string sideName

    objectName: `button${sideName}MoreCtrl`
    iconName: "more"
    text: Texts.Get("COMMON_MORE")
    toolTip: menu.visible ? "" : text
    enabled: side.deleteAllEnabled
    onClicked: menu.open()
    onVisibleChanged: menu.close()

    PopupMenu {
        id: menu

        PopupMenuItem {
            objectName: `menuItem${button.sideName}PauseAll`
            text: Texts.Get("TRANSFER_TOOLBAR_PAUSE_ALL")
            iconName: "pause"
            offered: button.side.pauseAllVisibility === Visibility.Visible
            enabled: button.side.pauseAllEnabled
            onTriggered: button.side.pauseAllCommand.Execute()
        }

        PopupMenuItem {
            objectName: `menuItem${button.sideName}EnqueueAll`
            text: Texts.Get("TRANSFER_TOOLBAR_RESUME_ALL")
            iconName: "resume"
            offered: button.side.enqueueAllVisibility === Visibility.Visible
            enabled: button.side.enqueueAllEnabled
            onTriggered: button.side.enqueueAllCommand.Execute()
        }

        PopupMenuItem {
            objectName: `menuItem${button.sideName}DeleteAll`
            text: Texts.Get("TRANSFER_TOOLBAR_DELETE_ALL")
            iconName: "delete"
            enabled: button.side.deleteAllEnabled
            onTriggered: button.side.deleteAllCommand.Execute()
        }
    }
}
