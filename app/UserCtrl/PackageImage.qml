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

    // Reported later, like any other failure, because the handler may well change the address.
    function checkAddress() {
        if (isRefused())
            Qt.callLater(reportRefusal); // qmllint disable type
    }

    Component.onCompleted: checkAddress()
    onAddressChanged: checkAddress()
    onStatusChanged: {
        if (status === Image.Ready)
            opened();
        else if (status === Image.Error)
            failed("The image could not be loaded");
    }

    source: AppResources.ImageUrl(address)
    fillMode: Image.PreserveAspectFit

    Accessible.role: Accessible.Graphic
    Accessible.ignored: Accessible.name === ""
}
