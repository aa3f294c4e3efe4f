import QtQuick
import KelpaNuve

// Says what the program is waiting for.
Card {
    property alias text: loadingCtrl.progressText

    width: Math.max(160, loadingCtrl.implicitWidth + 2 * Theme.spaceHuge)
    height: loadingCtrl.implicitHeight + 2 * Theme.spaceHuge

    // Keeps the pointer from what the card covers.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    LoadingControl {
        id: loadingCtrl

        objectName: "loadingCtrl"
        anchors.fill: parent
    }
}
