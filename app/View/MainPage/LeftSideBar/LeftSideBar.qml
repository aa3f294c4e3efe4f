import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The logo and the two tabs at the top, the recycle bin and the settings at the bottom.
Rectangle {
    id: bar

    readonly property LeftSideBarViewModel leftSideBarViewModel: LeftSideBarViewModel {}

    component BarButton: IconButton {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 44
        implicitHeight: 44
        toolTipBeside: true
    }

    color: Theme.ground

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: Theme.spaceMedium
        spacing: Theme.spaceTiny

        PackageImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Theme.toolBarHeight
            Layout.preferredWidth: 36
            address: "/Assets/Images/MainPage/LeftSideBar/Logo.png"
        }

        SideBarTabs {
            objectName: "listBoxPageSelection"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceMedium
            viewModel: bar.leftSideBarViewModel
        }

        Item {
            Layout.fillHeight: true
        }

        BarButton {
            objectName: "buttonRecycle"
            iconName: "recycle-bin"
            text: Texts.Get("SIDEBAR_RECYCLE_BIN")
            onClicked: bar.leftSideBarViewModel.RecycleCommand.Execute()
        }

        BarButton {
            objectName: "buttonSetting"
            iconName: "settings"
            text: Texts.Get("SIDEBAR_SETTINGS")
            onClicked: bar.leftSideBarViewModel.SettingCommand.Execute()
        }
    }

    Divider {
        anchors.right: parent.right
        height: parent.height
    }
}
