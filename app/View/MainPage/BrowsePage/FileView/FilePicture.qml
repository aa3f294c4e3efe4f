import QtQuick
import KelpaNuve

// An entry's type icon, or its thumbnail once that has opened.
Item {
    id: picture

    required property FileViewDelegate entry
    readonly property bool awaited: entry.visible && entry.thumbImg !== "" && !entry.thumbImgDownloadEnd

    // Goes by the state and not by its changes: a reused image can be ready for one entry and then at once for the next.
    function reportOutcome() {
        if (!awaited)
            return;
        if (thumb.status === Image.Ready)
            entry.view.viewModel.ImageThumbImageOpened(entry.path);
        else if (thumb.status === Image.Error || thumb.isRefused())
            entry.view.viewModel.ImageThumbImageFailed(entry.path);
    }

    // Later, when all of the entry's values are those of one file.
    function check() {
        if (awaited)
            Qt.callLater(reportOutcome); // qmllint disable type
    }

    onAwaitedChanged: check()

    PackageImage {
        objectName: "imageDefault"
        anchors.centerIn: parent
        address: picture.entry.defaultImg
        visible: picture.entry.defaultImgVisibility === Visibility.Visible || !thumb.visible
    }

    PackageImage {
        id: thumb

        objectName: "imageThumb"
        anchors.fill: parent
        address: picture.entry.thumbImg
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        visible: picture.entry.thumbImgVisibility === Visibility.Visible && status === Image.Ready
        onAddressChanged: picture.check()
        onStatusChanged: picture.check()
    }
}
