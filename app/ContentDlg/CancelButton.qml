import QtQuick
import KelpaNuve

// A dialog's cancel button.
PushButton {
    required property ContentDialog contentDialog

    objectName: "buttonCancel"
    onClicked: contentDialog.Hide()
}
