import QtQuick
import KelpaNuve

Placeholder {
    id: view

    readonly property ErrorViewViewModel viewModel: ErrorViewViewModel {}

    picture: "/Assets/Images/MainPage/BrowsePage/loadError.png"
    tip: viewModel.ErrorTip
    labelName: "textBlockErrorTip"

    PushButton {
        objectName: "buttonErrorRefresh"
        labelName: "textRefresh"
        iconName: "refresh"
        text: Texts.Get("MAINPAGE_BROWSE_REFRESH_BUTTON")
        onClicked: view.viewModel.RefreshCommand.Execute()
    }
}
