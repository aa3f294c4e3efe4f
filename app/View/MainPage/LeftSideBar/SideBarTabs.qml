import QtQuick
import QtQuick.Templates as T
import KelpaNuve

// The two tabs, as one stop of the Tab key in which the arrow keys choose.
T.Control {
    id: tabs

    required property LeftSideBarViewModel viewModel
    readonly property int currentIndex: viewModel.MainPageSelectIndex

    function select(index: int) {
        if (index !== currentIndex)
            viewModel.MainPageSelectIndex = index;
    }

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    focusPolicy: Qt.TabFocus

    Keys.onUpPressed: select(MainPageEnums.EMAINPAGETAB_FILEBROWSE)
    Keys.onDownPressed: select(MainPageEnums.EMAINPAGETAB_FILETRANSFER)

    Accessible.role: Accessible.PageTabList
    Accessible.onRoleChanged: Accessible.role = Accessible.PageTabList // A control puts its own role back.
    Accessible.name: Texts.Get("SIDEBAR_SECTIONS")
    Accessible.description: browseTab.current ? browseTab.text : transferTab.text

    contentItem: Column {
        spacing: Theme.spaceLarge

        SideBarTab {
            id: browseTab

            objectName: "tabFileBrowse"
            text: Texts.Get("SIDEBAR_FILES")
            imageName: "imageFileBrowse"
            imageAddress: tabs.viewModel.ImageFileBrowse
            current: tabs.currentIndex === MainPageEnums.EMAINPAGETAB_FILEBROWSE
            hasKeyboard: tabs.visualFocus
            onClicked: tabs.select(MainPageEnums.EMAINPAGETAB_FILEBROWSE)
        }

        SideBarTab {
            id: transferTab

            objectName: "tabFileTransfer"
            text: Texts.Get("SIDEBAR_TRANSFERS")
            imageName: "imageFileTransfer"
            imageAddress: tabs.viewModel.ImageFileTransfer
            current: !browseTab.current
            hasKeyboard: tabs.visualFocus
            onClicked: tabs.select(MainPageEnums.EMAINPAGETAB_FILETRANSFER)

            Rectangle {
                objectName: "taskRunningIndicator"
                x: parent.width / 2 + 12
                y: Theme.spaceTiny
                width: 7
                height: width
                radius: width / 2
                visible: tabs.viewModel.TaskRunningVisibility === Visibility.Visible
                color: tabs.viewModel.TaskRunningForeground

                Accessible.role: Accessible.Graphic
                Accessible.name: Texts.Get("SIDEBAR_TRANSFERS_RUNNING")
            }
        }
    }
}
