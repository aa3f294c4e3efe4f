pragma ComponentBehavior: Bound
import QtQuick
import KelpaNuve

// The entries as rows. A narrow list has no columns, and puts time and size under the name.
FileViewBase {
    id: list

    readonly property bool wide: Window.width >= Theme.wideThreshold
    readonly property int timeWidth: 160
    readonly property int sizeWidth: 96

    component Detail: PlainLabel {
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        Accessible.ignored: true
    }

    objectName: "FileListView"
    cellHeight: wide ? Theme.rowHeight : Theme.rowHeight + Theme.spaceTiny
    headerHeight: wide ? Theme.controlHeight : 0

    delegate: FileViewDelegate {
        id: row

        view: list

        EntryTick {
            id: tick

            x: Theme.spaceMedium
            anchors.verticalCenter: parent.verticalCenter
            active: list.selecting
            checked: row.isSelected
            hovered: row.containsMouse
        }

        FilePicture {
            id: picture

            x: list.selecting ? tick.x + tick.width + Theme.spaceMedium : Theme.spaceSmall
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.listIconSize
            height: Theme.listIconSize
            entry: row
        }

        PlainLabel {
            id: textName

            objectName: "textName"
            x: picture.x + picture.width + Theme.spaceMedium
            y: Math.round((row.height - height - (list.wide ? 0 : textTime.height)) / 2)
            width: (list.wide ? textTime.x : row.width) - x - Theme.spaceLarge
            // A line break would hide the rest of the name, extension and all.
            text: row.name.replace(/[\n\u2028]/g, " ")
            elide: Text.ElideMiddle
            Accessible.ignored: true

            PlainToolTip {
                text: row.name
                shown: row.containsMouse && textName.truncated
            }
        }

        Detail {
            id: textTime

            objectName: "textModifyTime"
            x: list.wide ? row.width - Theme.spaceMedium - list.sizeWidth - list.timeWidth : textName.x
            y: list.wide ? Math.round((row.height - height) / 2) : textName.y + textName.height
            text: row.modifyTime
        }

        Detail {
            objectName: "textSize"
            x: list.wide ? row.width - Theme.spaceMedium - width : textTime.x + textTime.width + Theme.spaceMedium
            y: textTime.y
            visible: IsDirToSizeVisiblityConverter.Of(row.isDir)
            text: row.size
        }
    }

    Item {
        x: Theme.spaceMedium
        width: list.cellWidth
        height: list.headerHeight
        visible: list.wide

        Detail {
            x: Theme.spaceSmall
            height: parent.height
            text: Texts.Get("MAINPAGE_BROWSE_COLUMN_NAME")
        }

        Detail {
            x: parent.width - Theme.spaceMedium - list.sizeWidth - list.timeWidth
            height: parent.height
            text: Texts.Get("MAINPAGE_BROWSE_COLUMN_MODIFIED")
        }

        Detail {
            x: parent.width - Theme.spaceMedium - width
            height: parent.height
            text: Texts.Get("MAINPAGE_BROWSE_COLUMN_SIZE")
        }

        Divider {
            y: parent.height - height
            width: parent.width
        }
    }
}
