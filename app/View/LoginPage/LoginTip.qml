import QtQuick
import QtQuick.Layouts
import KelpaNuve

// Why a sign-in failed. It takes no room while empty, and on appearing gives the keyboard to its `box`.
PlainLabel {
    id: tip

    property TextBox box

    Layout.fillWidth: true
    Layout.topMargin: -Theme.spaceTiny
    visible: text !== ""
    wraps: true
    color: Theme.danger
    font.pixelSize: Theme.fontSmall + 1

    onTextChanged: {
        if (tip.text !== "" && box?.visible)
            box.forceActiveFocus();
    }

    Accessible.role: Accessible.AlertMessage
}
