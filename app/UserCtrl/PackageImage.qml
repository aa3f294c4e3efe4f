import QtQuick
import KelpaNuve

// A picture from the package ("/Assets/...", "ms-appx:///Assets/...") or from http or https. Set `address`, never
// `source`: any other address is refused and counts as failed.
Image {
    property string address

    signal opened
    signal failed(string message)

    onAddressChanged: {
        if (address !== "" && String(AppResources.ImageUrl(address)) === "")
            failed("The image address is not allowed");
    }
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
