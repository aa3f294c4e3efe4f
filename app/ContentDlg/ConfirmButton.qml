import QtQuick
import KelpaNuve

// A dialog's confirming button.
PushButton {
    required property ContentDialog contentDialog

    kind: PushButton.Primary
    enabled: contentDialog.CanConfirm
    onClicked: contentDialog.Confirm()
}
