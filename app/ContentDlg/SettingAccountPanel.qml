import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The head of the settings dialog: the user's picture and name, and how full the cloud space is.
Rectangle {
    id: panel

    required property SettingDialogState dialog
    readonly property SettingDialogViewModel viewModel: dialog.ViewModel

    implicitHeight: row.implicitHeight + 2 * Theme.spaceLarge
    radius: Theme.radiusLarge
    color: Theme.ground

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.spaceLarge
        spacing: Theme.spaceLarge

        Item {
            objectName: "ellipseHead"
            implicitWidth: 64
            implicitHeight: 64

            Accessible.role: Accessible.Graphic
            Accessible.name: Texts.Get("SETTINGDIALOG_AVATAR")

            PackageImage {
                anchors.fill: parent
                visible: imageBrushHead.status !== Image.Ready
                address: panel.dialog.DefaultHeadImage
            }

            PackageImage {
                id: imageBrushHead

                objectName: "imageBrushHead"
                anchors.fill: parent
                address: panel.dialog.HeadImage
                sourceSize.width: 128
                sourceSize.height: 128
                fillMode: Image.PreserveAspectCrop
                onFailed: message => panel.dialog.ImageBrushHead_ImageFailed(message)
            }

            RoundMask {
                color: panel.color
            }
        }

        ColumnLayout {
            spacing: Theme.spaceSmall

            ElidedLabel {
                objectName: "textBlockAccount"
                Layout.fillWidth: true
                text: panel.viewModel.DisplayName
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }

            ProgressTrack {
                objectName: "progressBarSpace"
                Layout.fillWidth: true
                implicitHeight: 6
                value: panel.viewModel.SpaceProgress
                color: panel.viewModel.SpaceProgressBarForeground
                Accessible.name: spaceCaption.text
            }

            RowLayout {
                PlainLabel {
                    id: spaceCaption

                    Layout.fillWidth: true
                    text: Texts.Get("SETTINGDIALOG_SPACE_LABEL")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }

                PlainLabel {
                    objectName: "textBlockSpace"
                    text: panel.viewModel.SpaceLabel
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
