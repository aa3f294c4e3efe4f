import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// The window: the root frame's page, a loading indicator until there is one, and the dialogs above them.
T.ApplicationWindow {
    id: window

    required property RootFrame rootFrame
    required property DialogQueue dialogs
    readonly property string page: rootFrame.CurrentPage

    width: 1000
    height: 800
    minimumWidth: 500
    minimumHeight: 500
    title: Texts.Get("TILE_KELPANUVE_APP_NAME")
    color: Theme.ground

    Spinner {
        objectName: "startSpinner"
        anchors.centerIn: parent
        visible: window.page === ""
    }

    Loader {
        objectName: "rootFrame"
        anchors.fill: parent
        focus: true
        source: window.page ? AppResources.LayoutUrl(window.page) : ""
        onStatusChanged: {
            if (status === Loader.Error)
                window.rootFrame.navigationFailed(window.page, sourceComponent.errorString());
        }
    }

    ContentDialogHost {
        dialog: window.dialogs.Current
    }
}
