import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The cloud folder that is open: its tool bar above its entries, or above the reason why none show.
FocusScope {
    id: page

    readonly property FileBrowsePageViewModel viewModel: FileBrowsePageViewModel {}

    focus: true
    Component.onCompleted: viewModel.Page_Loaded()

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "FileBrowseToolBarContainer"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.toolBarHeight - divider.implicitHeight

            FileBrowseToolBar {
                anchors.fill: parent
                navigateExt: page.viewModel
                onControlsReplaced: content.focus = true
            }
        }

        Divider {
            id: divider

            Layout.fillWidth: true
        }

        FocusScope {
            id: content

            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true

            FocusScope {
                objectName: "FileViewContainer"
                anchors.fill: parent
                visible: page.viewModel.FileViewVisibility === Visibility.Visible
                focus: visible

                FileListView {
                    anchors.fill: parent
                    viewModel: page.viewModel.ListViewModel
                }

                FileGridView {
                    anchors.fill: parent
                    viewModel: page.viewModel.GridViewModel
                }
            }

            Item {
                objectName: "FileLoadingViewContainer"
                anchors.fill: parent
                visible: page.viewModel.LoadingViewVisibility === Visibility.Visible

                LoadingControl {
                    objectName: "loadingCtrlFileLoading"
                    anchors.fill: parent
                    progressText: Texts.Get("MAINPAGE_BROWSE_LOADINGVIEW_PROGRESS")
                }
            }

            Item {
                objectName: "FileEmptyViewContainer"
                anchors.fill: parent
                visible: page.viewModel.EmptyViewVisibility === Visibility.Visible

                EmptyView {
                    anchors.fill: parent
                }
            }

            Item {
                objectName: "FileErrorViewContainer"
                anchors.fill: parent
                visible: page.viewModel.ErrorViewVisibility === Visibility.Visible

                ErrorView {
                    anchors.fill: parent
                }
            }
        }
    }
}
