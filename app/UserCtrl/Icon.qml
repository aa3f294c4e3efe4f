import QtQuick
import KelpaNuve

// One of the stroke icons in Assets/Images/Icons. Its tone is "normal" or "white".
PackageImage {
    property string name
    property string tone: "normal"

    width: Theme.iconSize
    height: Theme.iconSize
    address: name ? `/Assets/Images/Icons/${tone}/${name}.png` : ""
}
