pragma ComponentBehavior: Bound
import QtQuick
import KelpaNuve

// The raised surface of menus, dialogs and notices. Its shadow is stacked rectangles, which need no shader.
Rectangle {
    id: card

    radius: Theme.radiusLarge
    color: Theme.surface
    border.color: Theme.divider

    Repeater {
        model: 8

        Rectangle {
            required property int index

            z: -1
            x: -index - 1
            y: -index + 2
            width: card.width + 2 * (index + 1)
            height: card.height + 2 * (index + 1)
            radius: card.radius + index + 1
            color: Theme.shadow
            opacity: 0.6 - index / 16
        }
    }
}
