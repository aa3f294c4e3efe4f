import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The account, the download folder, and what there is to say about the program.
DialogFrame {
    id: frame

    required property SettingDialogState dialog
    readonly property SettingDialogViewModel viewModel: dialog.ViewModel

    component Heading: PlainLabel {
        Layout.fillWidth: true
        font.weight: Font.DemiBold
    }

    implicitWidth: 480
    contentDialog: dialog
    title: Texts.Get("SETTINGDIALOG_TITLE")
    titleName: "textBlockTille"

    SettingAccountPanel {
        Layout.fillWidth: true
        dialog: frame.dialog
    }

    RowLayout {
        Layout.topMargin: Theme.spaceTiny
        spacing: Theme.spaceLarge

        ColumnLayout {
            spacing: Theme.spaceTiny

            Heading {
                objectName: "textBlockDownloadPathTitle"
                text: Texts.Get("SETTINGDIALOG_DOWNLOAD_PATH_LABEL")
            }

            ElidedLabel {
                objectName: "textBlockDownloadPath"
                Layout.fillWidth: true
                text: frame.viewModel.DownloadPath
                elide: Text.ElideMiddle
                color: Theme.textMuted
            }
        }

        PushButton {
            objectName: "buttonSetDownloadPath"
            text: frame.viewModel.DownloadPathSetButtonLabel
            enabled: frame.viewModel.DownloadPathSetCommand.CanExecute
            onClicked: frame.viewModel.DownloadPathSetCommand.Execute()
            // Being disabled has cost it the keyboard.
            onEnabledChanged: {
                if (enabled)
                    forceActiveFocus();
            }
            Accessible.description: Texts.Get("SETTINGDIALOG_DOWNLOAD_PATH_LABEL")
        }
    }

    Divider {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceTiny
        Layout.bottomMargin: Theme.spaceTiny
    }

    ColumnLayout {
        spacing: Theme.spaceTiny

        Heading {
            objectName: "textBlockAbout"
            text: Texts.Get("SETTINGDIALOG_ABOUT_LABEL")
        }

        PlainLabel {
            objectName: "textBlockVersion"
            text: Texts.Get("SETTINGDIALOG_VERSION_LABEL", frame.dialog.Version)
            color: Theme.textMuted
        }

        RowLayout {
            Layout.topMargin: Theme.spaceTiny
            Layout.leftMargin: -linkButtonFeedback.padding
            spacing: Theme.spaceLarge

            LinkButton {
                id: linkButtonFeedback

                objectName: "linkButtonFeedback"
                text: Texts.Get("SETTINGDIALOG_FEEDBACK")
                onClicked: frame.viewModel.FeedbackCommand.Execute()
            }

            LinkButton {
                objectName: "linkButtonGotoStore"
                text: Texts.Get("SETTINGDIALOG_GOTO_STORE")
                onClicked: frame.viewModel.GotoStoreCommand.Execute()
            }

            LinkButton {
                objectName: "linkButtonAgreement"
                text: Texts.Get("SETTINGDIALOG_AGREEMENT")
                onClicked: frame.viewModel.AgreementCommand.Execute()
            }
        }
    }

    buttons: PushButton {
        objectName: "buttonLogout"
        iconName: "sign-out"
        text: Texts.Get("SETTINGDIALOG_LOGOUT")
        onClicked: frame.viewModel.LogoutCommand.Execute()
    }
}
