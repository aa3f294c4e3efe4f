import QtQuick
import KelpaNuve

// A task's buttons. Pause, resume, retry and open-folder are one button that follows the task's state, so that the
// keyboard stays on it when it is pressed.
Row {
    id: buttons

    required property FileTransItem item
    required property FileTransViewActions actions
    // Tab visits only the buttons of the current row.
    property bool inTabOrder: false
    readonly property int transType: item?.TransType ?? 0
    readonly property bool pauses: TransTypeToPauseVisibilityConverter.Of(transType)
    readonly property bool retries: TransTypeToRetryVisibilityConverter.Of(transType)
    readonly property bool opensFolder: TransTypeToOpenDirVisibilityConverter.Of(transType)
    readonly property var look: {
        if (pauses)
            return { name: "buttonPause", icon: "pause", textKey: "TRANSFER_ITEM_PAUSE" };
        if (retries)
            return { name: "buttonRetry", icon: "retry", textKey: "TRANSFER_ITEM_RETRY" };
        if (opensFolder)
            return { name: "buttonOpenDirectory", icon: "open-folder", textKey: "TRANSFER_ITEM_OPEN_FOLDER" };
        return { name: "buttonEnqueue", icon: "resume", textKey: "TRANSFER_ITEM_RESUME" };
    }

    spacing: 2

    IconButton {
        objectName: buttons.look.name
        iconName: buttons.look.icon
        text: Texts.Get(buttons.look.textKey)
        focusPolicy: buttons.inTabOrder || activeFocus ? Qt.TabFocus : Qt.NoFocus
        Accessible.description: buttons.item?.Name ?? ""

        onClicked: {
            if (buttons.pauses)
                buttons.actions.ButtonPauseClick(buttons.item);
            else if (buttons.opensFolder)
                buttons.actions.ButtonOpenDirectoryClick(buttons.item);
            else
                buttons.actions.ButtonEnqueueClick(buttons.item);
        }
    }

    IconButton {
        objectName: "buttonDelete"
        iconName: "close"
        text: Texts.Get("TRANSFER_ITEM_DELETE")
        focusPolicy: buttons.inTabOrder || activeFocus ? Qt.TabFocus : Qt.NoFocus
        Accessible.description: buttons.item?.Name ?? ""
        onClicked: buttons.actions.ButtonDeleteClick(buttons.item)
    }
}
