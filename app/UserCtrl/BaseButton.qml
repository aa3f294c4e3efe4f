import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// What all buttons share. A click leaves the keyboard where it was; Enter presses the focused button as Space does.
T.Button {
    id: button

    property string toolTip
    property bool toolTipBeside: false

    function pressByKey(event) {
        if (!event.isAutoRepeat)
            clicked();
    }

    implicitWidth: Math.max(implicitBackgroundWidth, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: enabled
    focusPolicy: Qt.TabFocus
    font.pixelSize: Theme.fontBody

    Keys.onReturnPressed: event => pressByKey(event)
    Keys.onEnterPressed: event => pressByKey(event)

    Accessible.role: Accessible.Button
    Accessible.name: text

    // Made only while the pointer or the keyboard is on the button, for a list makes a screenful of rows with
    // buttons within one frame. Wired here because Qt 6.4's Loader refuses a component that is bound to its
    // surroundings.
    Loader {
        anchors.fill: parent
        active: button.hovered || button.visualFocus
        sourceComponent: ButtonCues {}

        onLoaded: (item as ButtonCues).button = button
    }
}
