import QtQuick
import KelpaNuve

// A button with a caption and, if `iconName` is set, an icon before it.
BaseButton {
    id: button

    enum Kind { Secondary, Primary, Danger, Flat }

    property int kind: PushButton.Secondary
    property string iconName
    property alias labelName: label.objectName
    readonly property bool filled: kind === PushButton.Primary || kind === PushButton.Danger

    function byState(normal: color, hover: color, press: color): color {
        return down ? press : hovered ? hover : normal;
    }

    // A disabled filled button fades only its fill, or its white caption could not be read.
    opacity: enabled || filled ? 1 : Theme.disabledOpacity
    leftPadding: iconName || kind === PushButton.Flat ? Theme.spaceMedium : Theme.spaceLarge
    rightPadding: kind === PushButton.Flat ? Theme.spaceMedium : Theme.spaceLarge

    contentItem: Item {
        id: content

        readonly property int iconSpace: button.iconName ? Theme.iconSize + 6 : 0

        implicitWidth: iconSpace + label.implicitWidth
        implicitHeight: label.implicitHeight

        Icon {
            id: icon

            x: Math.max(0, Math.round((content.width - content.implicitWidth) / 2))
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            tone: button.filled ? "white" : "normal"
        }

        PlainLabel {
            id: label

            x: icon.x + content.iconSpace
            width: content.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: button.filled ? Theme.textOnAccent : Theme.text
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        implicitWidth: button.kind === PushButton.Flat ? 0 : 84
        implicitHeight: Theme.controlHeight
        radius: Theme.radius
        opacity: button.enabled || !button.filled ? 1 : Theme.disabledOpacity
        border.width: button.kind === PushButton.Secondary ? 1 : 0
        border.color: Theme.outline
        color: {
            switch (button.kind) {
            case PushButton.Primary:
                return button.byState(Theme.commonBlueColor, Theme.accentHover, Theme.accentPressed);
            case PushButton.Danger:
                return button.byState(Theme.danger, Theme.dangerHover, Theme.dangerPressed);
            case PushButton.Flat:
                return button.byState(Theme.clear, Theme.hover, Theme.pressed);
            default:
                return button.byState(Theme.surface, Theme.ground, Theme.divider);
            }
        }
    }
}
