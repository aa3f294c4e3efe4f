import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// Shows a dialog with the layout of its name, keeps pointer and keyboard from the page, and gives the keyboard back.
T.Popup {
    id: host

    property ContentDialog dialog

    onDialogChanged: {
        if (dialog) {
            loader.setSource(AppResources.LayoutUrl(dialog.LayoutName), { dialog });
            open();
            loader.forceActiveFocus();
        } else {
            close();
            loader.source = "";
        }
    }

    // The layout is the dialog; the popup would announce a second, nameless one around it.
    Component.onCompleted: loader.parent.Accessible.ignored = true

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(loader.implicitWidth, parent.width - 2 * Theme.spaceLarge)
    height: Math.min(loader.implicitHeight, parent.height - 2 * Theme.spaceLarge)
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    background: Card {}

    contentItem: Loader {
        id: loader
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }
}
