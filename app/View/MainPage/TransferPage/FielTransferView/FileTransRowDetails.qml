import QtQuick
import KelpaNuve

// A task's name, status, progress and rate. The bar stands beside the texts when `wide`, and between them otherwise.
Item {
    id: details

    required property FileTransItem item
    property bool wide: true
    readonly property int transType: item?.TransType ?? 0
    readonly property bool running: TransTypeToRateVisibilityConverter.Of(transType)
    readonly property bool paused: TransTypeToEnqueueVisibilityConverter.Of(transType)
    readonly property bool stacked: !wide && progress.visible

    ElidedLabel {
        id: name

        objectName: "textName"
        y: details.stacked ? 6 : 10
        width: details.wide && progress.visible ? progress.x - Theme.spaceHuge : details.width
        height: 20
        text: details.item?.Name ?? ""
        elide: Text.ElideMiddle
        Accessible.ignored: true
    }

    ProgressTrack {
        id: progress

        objectName: "progressBar"
        x: details.wide ? rate.x - Theme.spaceSmall - width : 0
        y: (details.height - height) / 2 + (details.wide ? 0 : 1)
        width: details.wide ? Math.round(details.width / 4) : details.width
        visible: TransTypeToProgressVisibilityConverter.Of(details.transType)
        color: TransTypeToProgressBrushConverter.Of(details.transType)
        value: details.item?.Progress ?? 0
    }

    ElidedLabel {
        id: status

        objectName: "textStatus"
        y: details.stacked ? 36 : 31
        width: details.wide || !rate.text ? name.width : rate.x
        height: 18
        text: details.item?.Status ?? ""
        color: TransTypeToStatusBrushConverter.Of(details.transType)
        font.pixelSize: Theme.fontSmall
    }

    // Made only for a task that shows a rate or its pause, for the view makes a screenful of rows within one frame and
    // most wait. Wired here because Qt 6.4's Loader refuses a component that is bound to its surroundings.
    Loader {
        id: rate

        readonly property string text: details.running ? TransRateFormatConverter.Of(details.item?.Rate ?? 0)
            : details.paused ? Texts.Get("TRANSFER_ITEM_PAUSED") : ""

        x: details.width - width
        y: details.wide ? (details.height - height) / 2 : status.y
        width: 76
        height: status.height
        active: text !== ""
        sourceComponent: PlainLabel {
            objectName: "textRate"
            horizontalAlignment: Text.AlignRight
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }

        onLoaded: (item as PlainLabel).text = Qt.binding(() => text)
    }
}
