import QtQuick
import KelpaNuve

// What a row and a tile share: the entry's values, its states and its clicks.
MouseArea {
    id: entry

    required property FileViewBase view
    required property int index
    required property string path
    required property string name
    required property string size
    required property string modifyTime
    required property bool isDir
    required property bool isSelected
    required property string defaultImg
    required property string thumbImg
    required property int thumbImgVisibility
    required property int defaultImgVisibility
    required property bool thumbImgDownloadEnd
    property real inset: 1

    objectName: "fileItem"
    width: view.cellWidth
    height: view.cellHeight
    hoverEnabled: true
    onClicked: view.click(index)
    // The second half of a habitual double click must not open whatever the first has brought under the pointer.
    onDoubleClicked: mouse => mouse.accepted = !view.selecting

    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Accessible.description: `${isDir ? Texts.Get("MAINPAGE_BROWSE_FOLDER") : size}, ${modifyTime}`
    Accessible.focusable: true
    Accessible.selectable: view.selecting
    Accessible.selected: isSelected
    Accessible.onPressAction: view.activate(index)

    ItemBackground {
        anchors.fill: parent
        anchors.margins: entry.inset
        hovered: entry.containsMouse
        pressed: entry.containsPress
        selected: entry.isSelected
        focused: entry.activeFocus && entry.view.keyboardInUse
    }
}
