import QtQuick
import KelpaNuve

// A hairline: give it a width to lie or a height to stand.
Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: Theme.divider
}
