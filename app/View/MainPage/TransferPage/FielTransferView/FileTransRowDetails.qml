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

    PlainLabel {
        id: rate

        objectName: "textRate"
        x: details.width - width
        y: details.wide ? (details.height - height) / 2 : status.y
        width: 76
        height: status.height
        visible: text !== ""
        horizontalAlignment: Text.AlignRight
        text: details.running ? TransRateFormatConverter.Of(details.item?.Rate ?? 0)
            : details.paused ? Texts.Get("TRANSFER_ITEM_PAUSED") : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
}
