import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import KelpaNuve

// The sign-in form under the logo: on a card in a wide window, and on the window itself in a narrow one.
FocusScope {
    id: page

    readonly property LoginPageViewModel loginViewModel: LoginPageViewModel {}
    readonly property bool signingIn: loginViewModel.LoadingPanelVisiblity === Visibility.Visible
    readonly property bool wide: state === "wideState"

    focus: true
    state: width < Theme.wideThreshold ? "narrowState" : "wideState"
    states: [
        State { name: "wideState" },
        State { name: "narrowState" }
    ]

    Rectangle {
        anchors.fill: parent
        color: page.wide ? Theme.ground : Theme.surface
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: Math.max(height, column.height + 2 * Theme.spaceLarge)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        T.ScrollBar.vertical: ThinScrollBar {}

        Card {
            anchors.fill: column
            anchors.margins: -2 * Theme.spaceHuge
            visible: page.wide
        }

        ColumnLayout {
            id: column

            x: Math.round((scroller.width - width) / 2)
            y: Math.round((scroller.contentHeight - height) / 2)
            width: 328
            spacing: Theme.spaceTiny

            PackageImage {
                objectName: "imageLogo"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.spaceTiny
                address: "/Assets/Images/Logo.png"
            }

            PlainLabel {
                Layout.alignment: Qt.AlignHCenter
                text: Texts.Get("TILE_KELPANUVE_APP_NAME")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.DemiBold
            }

            PlainLabel {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: page.wide ? Theme.spaceHuge : Theme.spaceMedium
                text: Texts.Get("LOGINPAGE_SUBTITLE")
                color: Theme.textMuted
            }

            LoginForm {
                id: form

                Layout.fillWidth: true
                viewModel: page.loginViewModel
                enabled: !page.signingIn
                opacity: enabled ? 1 : 0
                focus: true
            }
        }

        LoadingControl {
            objectName: "loadingCtrl"
            x: column.x
            y: column.y + form.y
            width: form.width
            height: form.height
            visible: page.signingIn
            progressText: Texts.Get("LOGINPAGE_LOADING")
        }
    }
}
