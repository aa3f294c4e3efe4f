pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The toasts of a desktop that has no notification server, the newest at the bottom.
Column {
    id: stack

    required property InWindowToasts toasts

    spacing: Theme.spaceSmall

    Repeater {
        model: stack.toasts

        Card {
            id: toast

            required property int toastId
            required property string text
            required property string actionLabel

            objectName: "toast"
            width: stack.width
            height: row.implicitHeight + 2 * Theme.spaceMedium

            Accessible.role: Accessible.AlertMessage
            Accessible.name: text

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: toast.actionLabel ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: stack.toasts.Activate(toast.toastId)
            }

            RowLayout {
                id: row

                anchors.fill: parent
                anchors.margins: Theme.spaceMedium
                spacing: Theme.spaceMedium

                PackageImage {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    address: "/Assets/Images/MainPage/LeftSideBar/Logo.png"
                }

                PlainLabel {
                    objectName: "textBlockToast"
                    Layout.fillWidth: true
                    text: toast.text
                    wraps: true
                    Accessible.ignored: true
                }

                LinkButton {
                    objectName: "buttonOpenToast"
                    visible: text !== ""
                    text: toast.actionLabel
                    onClicked: stack.toasts.Activate(toast.toastId)
                }

                IconButton {
                    objectName: "buttonCloseToast"
                    iconName: "close"
                    text: Texts.Get("COMMON_CLOSE")
                    onClicked: stack.toasts.Hide(toast.toastId)
                }
            }
        }
    }
}
