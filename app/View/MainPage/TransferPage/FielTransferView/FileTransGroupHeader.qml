import QtQuick
import KelpaNuve

// The heading above one of the `groups` of a transfer list.
PlainLabel {
    // The list view fills this in with the group's name.
    required property string section
    property var groups: []

    objectName: "textGroupHeader"
    height: 40
    leftPadding: Theme.spaceLarge + Theme.spaceTiny
    rightPadding: leftPadding
    bottomPadding: 6
    verticalAlignment: Text.AlignBottom
    text: groups.find(group => group.Name === section)?.GroupHeader ?? ""
    color: Theme.textMuted
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold

    Accessible.role: Accessible.Heading
}
