import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// A check box with a caption.
T.CheckBox {
    id: box

    implicitWidth: Math.ceil(implicitContentWidth)
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding
    verticalPadding: Theme.spaceTiny
    spacing: Theme.spaceSmall
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: enabled

    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: TickMark {
        y: Math.round((box.height - height) / 2)
        checked: box.checked
        hovered: box.hovered
        pressed: box.down

        FocusRing {
            visible: box.visualFocus
            radius: Theme.radius
        }
    }

    contentItem: PlainLabel {
        leftPadding: box.implicitIndicatorWidth + box.spacing
        text: box.text
        Accessible.ignored: true
    }
}
