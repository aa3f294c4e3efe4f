import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// The focus ring and the tooltip of a button, over the whole of it. The button makes them only while the pointer or
// the keyboard is on it.
Item {
    id: cues

    property T.Button button

    FocusRing {
        visible: cues.button?.visualFocus ?? false
    }

    PlainToolTip {
        text: cues.button?.toolTip ?? ""
        beside: cues.button?.toolTipBeside ?? false
        shown: cues.button !== null && (cues.button.hovered || cues.button.visualFocus) && !cues.button.down
    }
}
