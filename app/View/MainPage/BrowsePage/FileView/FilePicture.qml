import QtQuick
import KelpaNuve

// An entry's type icon, or its thumbnail once that has opened. The thumbnail's image is made only once the entry asks
// for one: most entries never do, and a long folder makes its pictures by the screenful.
Item {
    id: picture

    required property FileViewDelegate entry
    readonly property bool awaited: entry.visible && entry.thumbImg !== "" && !entry.thumbImgDownloadEnd
    readonly property PackageImage thumb: thumbLoader.item as PackageImage

    // Goes by the state and not by its changes: a reused image can be ready for one entry and then at once for the next.
    function reportOutcome() {
        if (!awaited || !thumb)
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
        visible: picture.entry.defaultImgVisibility === Visibility.Visible || !picture.thumb || !picture.thumb.visible
    }

    Loader {
        id: thumbLoader

        anchors.fill: parent
        active: picture.entry.thumbImg !== ""
        sourceComponent: PackageImage {
            objectName: "imageThumb"
        }

        // Wired here because Qt 6.4's Loader refuses a component that is bound to its surroundings.
        onLoaded: {
            const image = item as PackageImage;
            image.address = Qt.binding(() => picture.entry.thumbImg);
            image.sourceSize.width = Qt.binding(() => width * Screen.devicePixelRatio);
            image.sourceSize.height = Qt.binding(() => height * Screen.devicePixelRatio);
            image.visible = Qt.binding(() => picture.entry.thumbImgVisibility === Visibility.Visible
                                             && image.status === Image.Ready);
            image.addressChanged.connect(picture.check);
            image.statusChanged.connect(picture.check);
            picture.check();
        }
    }
}
