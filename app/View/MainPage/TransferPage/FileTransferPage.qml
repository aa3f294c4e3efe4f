import QtQuick
import KelpaNuve

// The transfer page: the tool bar above the list of downloads or the list of uploads.
FocusScope {
    id: page

    readonly property FileTransferPageViewModel viewModel: FileTransferPageViewModel {}

    Component.onCompleted: {
        viewModel.AddTransViewModel(FileTransViews.EFILETRANSVIEW_DOWNLOAD, downloadView.viewModel);
        viewModel.AddTransViewModel(FileTransViews.EFILETRANSVIEW_UPLOAD, uploadView.viewModel);
    }

    Item {
        id: toolBarContainer

        objectName: "FileTransferToolBarContainer"
        width: parent.width
        height: Theme.toolBarHeight

        FileTransferToolBar {
            anchors.fill: parent
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: toolBarContainer.height

        Item {
            objectName: "FileDownloadViewContainer"
            anchors.fill: parent
            visible: page.viewModel.DownloadViewVisibility === Visibility.Visible

            FileDownloadView {
                id: downloadView

                anchors.fill: parent
            }
        }

        Item {
            objectName: "FileUploadViewContainer"
            anchors.fill: parent
            visible: page.viewModel.UploadViewVisibility === Visibility.Visible

            FileUploadView {
                id: uploadView

                anchors.fill: parent
            }
        }
    }
}
