import QtQuick
import KelpaNuve

// An entry's type icon, or its thumbnail once that has opened. The thumbnail's image is made only once the entry asks
// for one: most entries never do, and a long folder makes its pictures by the screenful. The picture is the loader of
// the thumbnail itself, which fills it, drawn over the icon.
Loader {
    id: picture

    required property FileViewDelegate entry
    readonly property bool awaited: entry.visible && entry.thumbImg !== "" && !entry.thumbImgDownloadEnd
    readonly property PackageImage thumb: item as PackageImage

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

    active: entry.thumbImg !== ""
    sourceComponent: PackageImage {
        objectName: "imageThumb"
    }

    // Wired here because Qt 6.4's Loader refuses a component that is bound to its surroundings. The size comes before
    // the address: a completed image loads at each change of either, and a size set after the address would fetch the
    // thumbnail a second time and cancel the first.
    onLoaded: {
        const image = item as PackageImage;
        image.sourceSize.width = Qt.binding(() => picture.width * Screen.devicePixelRatio);
        image.sourceSize.height = Qt.binding(() => picture.height * Screen.devicePixelRatio);
        image.address = Qt.binding(() => picture.entry.thumbImg);
        image.visible = Qt.binding(() => picture.entry.thumbImgVisibility === Visibility.Visible
                                         && image.status === Image.Ready);
        image.addressChanged.connect(picture.check);
        image.statusChanged.connect(picture.check);
        picture.check();
    }

    // A plain image, not a PackageImage: a type icon is always one of the package's own, so it needs none of the
    // checks and reports that an address from outside does, and a screenful of new tiles is quicker to make without.
    Image {
        objectName: "imageDefault"
        anchors.centerIn: parent
        source: AppResources.ImageUrl(picture.entry.defaultImg)
        fillMode: Image.PreserveAspectFit
        visible: picture.entry.defaultImgVisibility === Visibility.Visible || !picture.thumb || !picture.thumb.visible

        Accessible.role: Accessible.Graphic
        Accessible.ignored: true
    }
}
