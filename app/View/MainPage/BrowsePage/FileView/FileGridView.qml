pragma ComponentBehavior: Bound
import QtQuick
import KelpaNuve

// The entries as tiles, stretched to fill each line.
FileViewBase {
    id: tiles

    readonly property int minimumTileWidth: 124

    // The tile under the pointer and its name, which the one tooltip of the grid shows in full when it is cut short: a
    // screenful of tiles is quicker to make without a tooltip of their own.
    property FileViewDelegate pointedTile: null
    property PlainLabel pointedName: null

    // Through no tile at all, so that the tooltip of the last one closes before that of the next opens.
    function point(tile: FileViewDelegate, name: PlainLabel) {
        if (!tile && pointedName !== name)
            return;
        pointedTile = null;
        pointedName = null;
        pointedTile = tile;
        pointedName = tile ? name : null;
    }

    objectName: "FileGridView"
    columns: Math.max(1, Math.floor((width - 2 * Theme.spaceMedium) / minimumTileWidth))
    cellHeight: 144

    delegate: FileViewDelegate {
        id: tile

        view: tiles
        inset: Theme.spaceTiny
        onContainsMouseChanged: tiles.point(containsMouse ? tile : null, textName)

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
        }

        EntryTick {
            x: Theme.spaceMedium
            y: Theme.spaceMedium
            active: tiles.selecting
            checked: tile.isSelected
            hovered: tile.containsMouse
        }
    }

    PlainToolTip {
        parent: tiles.pointedName ?? tiles
        text: tiles.pointedTile?.name ?? ""
        shown: tiles.pointedName?.truncated ?? false
    }
}
