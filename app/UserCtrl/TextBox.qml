import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A one-line text field. The placeholder is its accessible name; `invalid` outlines it in red.
T.TextField {
    id: field

    property bool invalid: false

    implicitWidth: 240
    implicitHeight: Theme.controlHeight + Theme.spaceTiny
    leftPadding: Theme.spaceMedium
    rightPadding: Theme.spaceMedium
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: enabled
    selectByMouse: true
    color: Theme.text
    selectedTextColor: Theme.text
    selectionColor: Theme.textSelection
    font.pixelSize: Theme.fontBody

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.width: field.activeFocus ? 2 : 1
        border.color: field.invalid ? Theme.danger
                    : field.activeFocus ? Theme.commonBlueColor
                    : field.hovered ? Theme.outlineStrong : Theme.outline
    }

    PlainLabel {
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        color: Theme.textMuted
        Accessible.ignored: true
    }
}
