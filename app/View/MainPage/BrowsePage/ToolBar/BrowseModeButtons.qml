import QtQuick
import KelpaNuve

// The tool bar's buttons for the folder as a whole.
Row {
    id: panel

    required property FileBrowseToolBarViewModel viewModel
    required property bool wide

    spacing: Theme.spaceTiny

    PushButton {
        objectName: "buttonUpload"
        labelName: "textUpload"
        visible: panel.wide
        kind: PushButton.Primary
        iconName: "upload"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_UPLOAD")
        enabled: panel.viewModel.ButtonUploadEnabled
        onClicked: panel.viewModel.UploadCommand.Execute()
    }

    PushButton {
        objectName: "buttonCreateFolder"
        labelName: "textCreateFolder"
        visible: panel.wide
        kind: PushButton.Flat
        iconName: "new-folder"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_CREATEFOLDER")
        enabled: panel.viewModel.ButtonCreateFolderEnabled
        onClicked: panel.viewModel.CreateFolderCommand.Execute()
    }

    PushButton {
        objectName: "buttonRefresh"
        labelName: "textRefresh"
        visible: panel.wide
        kind: PushButton.Flat
        iconName: "refresh"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_REFRESH")
        enabled: panel.viewModel.ButtonRefreshEnabled
        onClicked: panel.viewModel.RefreshCommand.Execute()
    }

    PushButton {
        objectName: "buttonEditMode"
        labelName: "textEditMode"
        kind: PushButton.Flat
        iconName: "select"
        text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_EDIT")
        enabled: panel.viewModel.ButtonEditModeEnabled
        onClicked: panel.viewModel.EditModeCommand.Execute()
    }

    IconButton {
        objectName: "buttonBrowseModeMore"
        iconName: "more"
        text: Texts.Get("COMMON_MORE")
        toolTip: menu.visible ? "" : text
        enabled: panel.viewModel.ButtonBrowseModeMoreEnabled
        onClicked: menu.open()

        PopupMenu {
            id: menu

            PopupMenuItem {
                objectName: "flyoutItemUpload"
                offered: !panel.wide
                iconName: "upload"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_UPLOAD")
                enabled: panel.viewModel.ButtonUploadEnabled
                onTriggered: panel.viewModel.UploadCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemCreateFolder"
                offered: !panel.wide
                iconName: "new-folder"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_CREATEFOLDER")
                enabled: panel.viewModel.ButtonCreateFolderEnabled
                onTriggered: panel.viewModel.CreateFolderCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemRefresh"
                offered: !panel.wide
                iconName: "refresh"
                text: Texts.Get("MAINPAGE_BROWSE_TOOLBAR_REFRESH")
                enabled: panel.viewModel.ButtonRefreshEnabled
                onTriggered: panel.viewModel.RefreshCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemChangeViewMode"
                iconName: panel.viewModel.ChangeViewTypeIcon
                text: panel.viewModel.ChangeViewTypeText
                enabled: panel.viewModel.FlyoutItemChangeViewTypeEnabled
                onTriggered: panel.viewModel.ChangeViewTypeCommand.Execute()
            }

            PopupMenuItem {
                objectName: "flyoutItemChangeSortType"
                iconName: "sort"
                text: panel.viewModel.ChangeSortTypeText
                enabled: panel.viewModel.FlyoutItemChangeSortTypeEnabled
                onTriggered: panel.viewModel.ChangeSortTypeCommand.Execute()
            }
        }
    }
}
