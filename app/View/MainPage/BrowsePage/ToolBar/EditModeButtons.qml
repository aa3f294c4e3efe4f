import QtQuick
import KelpaNuve

// The tool bar's buttons for the selected entries.
Row {
    id: panel

    required property FileBrowseToolBarViewModel viewModel
    required property bool wide

    spacing: Theme.spaceTiny

    PushButton {
        objectName: "buttonDownload"
        labelName: "textDownload"
        visible: panel.wide
        kind: PushButton.Flat
        iconName: "download"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_DOWNLOAD")
        enabled: panel.viewModel.ButtonDownloadEnabled
        onClicked: panel.viewModel.DownloadCommand.Execute()
    }

    PushButton {
        objectName: "buttonMove"
        labelName: "textMove"
        visible: panel.wide
        kind: PushButton.Flat
        iconName: "move"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_MOVE")
        enabled: panel.viewModel.ButtonMoveEnabled
        onClicked: panel.viewModel.MoveCommand.Execute()
    }

    PushButton {
        objectName: "buttonRename"
        labelName: "textRename"
        visible: panel.wide
        kind: PushButton.Flat
        iconName: "rename"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_RENAME")
        enabled: panel.viewModel.ButtonRenameEnabled
        onClicked: panel.viewModel.RenameCommand.Execute()
    }

    PushButton {
        objectName: "buttonDelete"
        labelName: "textDelete"
        visible: panel.wide
        kind: PushButton.Flat
        iconName: "delete"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_DELETE")
        enabled: panel.viewModel.ButtonDeleteEnabled
        onClicked: panel.viewModel.DeleteCommand.Execute()
    }

    IconButton {
        objectName: "buttonEditModeMore"
        visible: !panel.wide
        iconName: "more"
        text: Texts.Get("COMMON_MORE")
        toolTip: menu.visible ? "" : text
        enabled: panel.viewModel.ButtonEditModeMoreEnabled
        onClicked: menu.open()

        PopupMenu {
            id: menu

            PopupMenuItem {
                objectName: "flyoutItemDownload"
                iconName: "download"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_DOWNLOAD")
                enabled: panel.viewModel.FlyoutItemDownloadEnabled
                onTriggered: panel.viewModel.DownloadCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemMove"
                iconName: "move"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_MOVE")
                enabled: panel.viewModel.FlyoutItemMoveEnabled
                onTriggered: panel.viewModel.MoveCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemRename"
                iconName: "rename"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_RENAME")
                enabled: panel.viewModel.FlyoutItemRenameEnabled
                onTriggered: panel.viewModel.RenameCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemDelete"
                iconName: "delete"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_DELETE")
                enabled: panel.viewModel.FlyoutItemDeleteEnabled
                onTriggered: panel.viewModel.DeleteCommand.Execute()
            }
        }
    }

    PushButton {
        objectName: "buttonQuitEditMode"
        labelName: "textQuitEditMode"
        kind: PushButton.Primary
        iconName: "check"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_QUIT_EDIT")
        enabled: panel.viewModel.ButtonQuitEditModeEnabled
        onClicked: panel.viewModel.BrowseModeCommand.Execute()
    }
}
