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
    // Printable ASCII reads the same without the font's shaping rules, which cost most of the time of laying out a
    // name: lists make a screenful of names at once. Other text, marks and emoji sequences included, is shaped.
    font.preferShaping: /[^\x20-\x7e]/.test(text)

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
