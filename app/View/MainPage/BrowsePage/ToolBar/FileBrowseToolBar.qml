import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The breadcrumb and the buttons of the present mode. In the narrow state most buttons retire into the "more" menus.
Item {
    id: bar

    property alias navigateExt: navigateCtrlBrowse.navigateExt
    readonly property FileBrowseToolBarViewModel viewModel: FileBrowseToolBarViewModel {
        onFileOpModeTypeChanged: bar.controlsReplaced()
        onNavigatePathChanged: bar.controlsReplaced()
    }
    property bool wide: true

    // The control that had the keyboard may be gone.
    signal controlsReplaced

    states: [
        State {
            name: "wideState"
            when: bar.Window.width >= Theme.wideThreshold
        },
        State {
            name: "narrowState"
            when: bar.Window.width < Theme.wideThreshold

            PropertyChanges {
                bar.wide: false
            }
        }
    ]

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceLarge
        anchors.rightMargin: Theme.spaceLarge
        spacing: 0

        NavigateControl {
            id: navigateCtrlBrowse

            objectName: "navigateCtrlBrowse"
            Layout.fillWidth: true
            filePath: bar.viewModel.NavigatePath
        }

        Item {
            objectName: "gridSeparator"
            Layout.preferredWidth: bar.wide ? Theme.spaceLarge : Theme.spaceSmall
        }

        Row {
            objectName: "gridContainButtons"

            BrowseModeButtons {
                objectName: "panelButtonsBrowseMode"
                visible: FileOpModeToBrowseToolVisiblityConverter.Of(bar.viewModel.FileOpModeType)
                viewModel: bar.viewModel
                wide: bar.wide
            }

            EditModeButtons {
                objectName: "panelButtonsEditMode"
                visible: FileOpModeToEditToolVisiblityConverter.Of(bar.viewModel.FileOpModeType)
                viewModel: bar.viewModel
                wide: bar.wide
            }
        }
    }
}
