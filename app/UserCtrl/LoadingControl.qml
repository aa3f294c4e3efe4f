import QtQuick
import KelpaNuve

// A busy indicator with a line of text under it, centred in whatever room it is given.
Item {
    id: control

    property string progressText

    function setProgressText(text: string) {
        textBlockProgress.text = text;
    }

    function setProgressTextFontSize(size: real) {
        textBlockProgress.font.pixelSize = size;
    }

    onProgressTextChanged: setProgressText(progressText)

    implicitWidth: Math.max(spinner.width, Math.ceil(textBlockProgress.implicitWidth))
    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.Animation
    Accessible.name: textBlockProgress.text

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        width: control.width
        spacing: Theme.spaceMedium

        Spinner {
            id: spinner

            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.ignored: true
        }

        PlainLabel {
            id: textBlockProgress

            objectName: "textBlockProgress"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
}
