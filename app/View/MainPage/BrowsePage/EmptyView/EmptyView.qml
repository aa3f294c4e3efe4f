import QtQuick
import KelpaNuve

Placeholder {
    id: view

    readonly property EmptyViewViewModel viewModel: EmptyViewViewModel {}

    picture: "/Assets/Images/MainPage/BrowsePage/folderEmpty.png"
    tip: Texts.Get("MAINPAGE_BROWSE_EMPTY_TIP")
    labelName: "textBlockEmptyTip"

    PushButton {
        objectName: "buttonEmptyUpload"
        labelName: "textUpload"
        kind: PushButton.Primary
        iconName: "upload"
        text: Texts.Get("MAINPAGE_BROWSE_EMPTY_UPLOAD_BUTTON")
        onClicked: view.viewModel.UploadCommand.Execute()
    }
}
