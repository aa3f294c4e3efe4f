pragma ComponentBehavior: Bound
import QtQuick
import KelpaNuve

// The entries as tiles, stretched to fill each line.
FileViewBase {
    id: tiles

    readonly property int minimumTileWidth: 124

    objectName: "FileGridView"
    columns: Math.max(1, Math.floor((width - 2 * Theme.spaceMedium) / minimumTileWidth))
    cellHeight: 144

    delegate: FileViewDelegate {
        id: tile

        view: tiles
        inset: Theme.spaceTiny

        FilePicture {
            id: picture

            x: Math.round((tile.width - width) / 2)
            y: Theme.spaceLarge
            width: 96
            height: 72
            entry: tile
        }

        PlainLabel {
            id: textName

            objectName: "textName"
            x: Theme.spaceMedium
            y: picture.y + picture.height + Theme.spaceSmall
            width: tile.width - 2 * x
            text: tile.name
            wraps: true
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSmall + 1
            Accessible.ignored: true

            PlainToolTip {
                text: tile.name
                shown: tile.containsMouse && textName.truncated
            }
        }

        EntryTick {
            x: Theme.spaceMedium
            y: Theme.spaceMedium
            active: tiles.selecting
            checked: tile.isSelected
            hovered: tile.containsMouse
        }
    }
}
