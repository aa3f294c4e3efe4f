import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The text box of a dialog that asks for a name. It opens focused, with its text selected.
TextBox {
    required property NameEntryDialog entry

    Layout.fillWidth: true
    focus: true

    Component.onCompleted: {
        text = entry.Name;
        selectAll();
    }
    onTextChanged: {
        if (text === entry.Name)
            return;
        entry.Name = text;
        if (text !== entry.Name) {
            text = entry.Name;
            cursorPosition = length;
        }
    }
    Keys.onPressed: event => event.accepted = !entry.AcceptsKey(event.key)
}
