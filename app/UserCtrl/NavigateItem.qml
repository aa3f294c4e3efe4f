import QtQuick
import KelpaNuve

// One level of a breadcrumb: a link, unless it is the folder that is open.
Row {
    id: item

    required property NavigateItemViewModel viewModel
    required property bool isRoot
    required property bool isLast
    property real maximumNameWidth

    // The keyboard has come to the link.
    signal reached

    // Room for the focus ring.
    leftPadding: isRoot ? Theme.spaceTiny : 0

    Icon {
        objectName: "imageArrow"
        anchors.verticalCenter: parent.verticalCenter
        visible: !item.isRoot
        name: "chevron-right"
        opacity: 0.6
    }

    LinkButton {
        objectName: "linkName"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, item.maximumNameWidth)
        visible: !item.isLast
        text: item.viewModel.Name
        onClicked: item.viewModel.NameCommand.Execute()
        onActiveFocusChanged: if (activeFocus) item.reached()
    }

    PlainLabel {
        id: textBlcokName

        objectName: "textBlcokName"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), item.maximumNameWidth)
        visible: item.isLast
        padding: 2
        text: item.viewModel.Name
        font.weight: Font.DemiBold

        HoverHandler {
            id: hover
        }

        PlainToolTip {
            text: textBlcokName.text
            shown: hover.hovered && textBlcokName.truncated
        }
    }
}
