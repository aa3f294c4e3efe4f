import QtQuick
import KelpaNuve

// The tool bar's buttons for one list, in browse mode and in edit mode. `sideName` goes into the elements' names.
Row {
    id: panel

    required property FileTransferSideBindings side
    required property string sideName
    property bool wide: true

    // A button that gives way to another hands it the keyboard, unless the whole panel is going.
    function passFocus(successor: Item, reason: int) {
        if (visible)
            successor.forceActiveFocus(reason);
    }

    objectName: `panelButtons${sideName}Ctrl`
    visible: side.ctrlPanelVisibility === Visibility.Visible
    enabled: visible

    Row {
        objectName: `${panel.objectName}BrowseMode`
        visible: panel.side.ctrlBrowseModePanelVisibility === Visibility.Visible
        spacing: Theme.spaceTiny

        Row {
            objectName: `${panel.objectName}BrowseModeWide`
            visible: panel.wide
            spacing: Theme.spaceTiny

            FileTransferToolButton {
                id: pauseAll

                objectName: `buttonName${panel.sideName}PauseAll`
                caption: Texts.Get("TRANSFER_TOOLBAR_PAUSE_ALL")
                iconName: "pause"
                visible: panel.side.pauseAllVisibility === Visibility.Visible
                enabled: panel.side.pauseAllEnabled
                command: panel.side.pauseAllCommand
                onHiddenWithFocus: reason => panel.passFocus(enqueueAll, reason)
            }

            FileTransferToolButton {
                id: enqueueAll

                objectName: `buttonName${panel.sideName}EnqueueAll`
                caption: Texts.Get("TRANSFER_TOOLBAR_RESUME_ALL")
                iconName: "resume"
                visible: panel.side.enqueueAllVisibility === Visibility.Visible
                enabled: panel.side.enqueueAllEnabled
                command: panel.side.enqueueAllCommand
                onHiddenWithFocus: reason => panel.passFocus(pauseAll, reason)
            }

            FileTransferToolButton {
                objectName: `buttonName${panel.sideName}DeleteAll`
                caption: Texts.Get("TRANSFER_TOOLBAR_DELETE_ALL")
                iconName: "delete"
                enabled: panel.side.deleteAllEnabled
                command: panel.side.deleteAllCommand
            }
        }

        FileTransferToolButton {
            id: enterEditMode

            objectName: `button${panel.sideName}EnterEditMode`
            caption: Texts.Get("TRANSFER_TOOLBAR_EDIT")
            iconName: "select"
            compact: !panel.wide
            enabled: panel.side.enterEditModeEnabled
            command: panel.side.enterEditModeCommand
            onHiddenWithFocus: reason => panel.passFocus(quitEditMode, reason)
        }

        Row {
            objectName: `${panel.objectName}BrowseModeNarrow`
            visible: !panel.wide

            FileTransferMoreButton {
                side: panel.side
                sideName: panel.sideName
            }
        }
    }

    Row {
        objectName: `${panel.objectName}EditMode`
        visible: panel.side.ctrlEditModePanelVisibility === Visibility.Visible
        spacing: Theme.spaceTiny

        FileTransferToolButton {
            objectName: `buttonName${panel.sideName}DeleteSelect`
            caption: Texts.Get("TRANSFER_TOOLBAR_DELETE_SELECTED")
            iconName: "delete"
            compact: !panel.wide
            enabled: panel.side.deleteSelectEnabled
            command: panel.side.deleteSelectCommand
        }

        FileTransferToolButton {
            id: quitEditMode

            objectName: `button${panel.sideName}QuitEditMode`
            caption: Texts.Get("TRANSFER_TOOLBAR_QUIT_EDIT")
            iconName: "check"
            kind: PushButton.Primary
            compact: !panel.wide
            enabled: panel.side.quitEditModeEnabled
            command: panel.side.quitEditModeCommand
            onHiddenWithFocus: reason => panel.passFocus(enterEditMode, reason)
            width: compact ? Theme.controlHeight : implicitWidth
        }
    }
}
