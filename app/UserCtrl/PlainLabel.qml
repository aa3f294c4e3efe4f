import QtQuick
import KelpaNuve

// Text that is never read as markup: one elided line, or with `wraps` as many lines as it needs.
Text {
    property bool wraps: false

    textFormat: Text.PlainText
    elide: Text.ElideRight
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    maximumLineCount: wraps ? undefined : 1
    // Said outright, or a name in a right-to-left script would move away from its icon.
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    color: Theme.text
    font.pixelSize: Theme.fontBody

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
