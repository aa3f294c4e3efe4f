import QtQuick
import KelpaNuve

// A picture from the package ("/Assets/...", "ms-appx:///Assets/...") or from http or https. Set `address`, never
// `source`: any other address is refused and counts as failed.
Image {
    property string address

    signal opened
    signal failed(string message)

    function isRefused(): bool {
        return address !== "" && !AppResources.IsImageAllowed(address);
    }

    function reportRefusal() {
        if (isRefused())
            failed("The image address is not allowed");
    }

    onStatusChanged: {
        if (status === Image.Ready)
            opened();
        else if (status === Image.Error)
            failed("The image could not be loaded");
    }

    // The address is checked where it becomes the source, which is once for each address: a list makes many images
    // within one frame. A refusal is reported later, like any other failure, because the handler may well change the
    // address.
    source: {
        const url = AppResources.ImageUrl(address);
        if (address !== "" && url.toString() === "")
            Qt.callLater(reportRefusal); // qmllint disable type
        return url;
    }
    fillMode: Image.PreserveAspectFit

    Accessible.role: Accessible.Graphic
    Accessible.ignored: Accessible.name === ""
}
