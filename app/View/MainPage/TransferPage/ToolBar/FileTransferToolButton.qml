import QtQuick
import KelpaNuve

// A button of the transfer tool bar, with its `caption` or, when `compact`, only its icon.
PushButton {
    property string caption
    property RelayCommand command
    property bool compact: false

    signal hiddenWithFocus(int reason)

    kind: PushButton.Flat
    text: compact ? "" : caption
    toolTip: compact ? caption : ""
    leftPadding: compact ? 7 : Theme.spaceMedium
    rightPadding: compact ? 1 : Theme.spaceMedium
    Accessible.name: caption

    onClicked: command.Execute()
    onVisibleChanged: {
        if (!visible && activeFocus)
            hiddenWithFocus(focusReason);
    }
}
