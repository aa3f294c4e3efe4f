import QtQuick
import QtQuick.Layouts
import KelpaNuve

// The boxes, tips, button and links of the login page. After a refusal the keyboard goes to the box at fault.
FocusScope {
    id: form

    required property LoginPageViewModel viewModel

    function pageKeyDown(event) {
        if (!event.isAutoRepeat)
            viewModel.Login();
    }

    implicitHeight: stackPanelLogin.implicitHeight

    Keys.onReturnPressed: event => pageKeyDown(event)
    Keys.onEnterPressed: event => pageKeyDown(event)

    ColumnLayout {
        id: stackPanelLogin

        objectName: "stackPanelLogin"
        width: form.width
        spacing: Theme.spaceMedium

        TextBox {
            objectName: "textBoxAccount"
            Layout.fillWidth: true
            focus: true
            placeholderText: Texts.Get("LOGINPAGE_ACCOUNT_PALCEHODER")
            inputMethodHints: Qt.ImhNoAutoUppercase
            text: form.viewModel.Account
            onTextChanged: form.viewModel.Account = text
        }

        TextBox {
            id: passwordBox

            objectName: "passwordBoxPsw"
            Layout.fillWidth: true
            placeholderText: Texts.Get("LOGINPAGE_PASSWORD_PALCEHODER")
            echoMode: TextInput.Password
            passwordCharacter: "•"
            invalid: form.viewModel.PasswordError !== ""
            text: form.viewModel.Password
            onTextChanged: form.viewModel.Password = text
            Accessible.passwordEdit: true
        }

        LoginTip {
            objectName: "textBoxPasswordError"
            text: form.viewModel.PasswordError
            box: passwordBox
        }

        RowLayout {
            visible: form.viewModel.VCodePanelVisiblity === Visibility.Visible
            spacing: Theme.spaceSmall

            TextBox {
                id: codeBox

                objectName: "textBoxVerifyCode"
                Layout.fillWidth: true
                placeholderText: Texts.Get("LOGINPAGE_VERIFYCODE_PALCEHODER")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                invalid: form.viewModel.VerifyCodeError !== ""
                text: form.viewModel.VerifyCode
                onTextChanged: form.viewModel.VerifyCode = text
            }

            PackageImage {
                objectName: "imageVerifyCode"
                Layout.preferredWidth: 100
                Layout.preferredHeight: codeBox.height
                address: form.viewModel.VCodeImage
                cache: false
                onFailed: message => form.viewModel.ImageVerifyCodeFailed(message)
                Accessible.name: Texts.Get("LOGINPAGE_VCODE_IMAGE")
            }

            LinkButton {
                objectName: "linkBtnChangeVCode"
                text: Texts.Get("LOGINPAGE_CHANGE_VCODE")
                onClicked: form.viewModel.ChangeVCodeCommand.Execute()
            }
        }

        LoginTip {
            objectName: "textBoxVerifyCodeError"
            text: form.viewModel.VerifyCodeError
            box: codeBox
        }

        LoginTip {
            objectName: "textBoxCommonError"
            text: form.viewModel.CommonError
        }

        PushButton {
            objectName: "buttonLogin"
            Layout.fillWidth: true
            Layout.preferredHeight: passwordBox.height
            Layout.topMargin: Theme.spaceTiny
            kind: PushButton.Primary
            text: Texts.Get("LOGINPAGE_LOGIN")
            enabled: form.viewModel.LoginEnabled
            onClicked: form.viewModel.LoginCommand.Execute()
        }

        RowLayout {
            objectName: "stackPanelGetAccount"

            LinkButton {
                objectName: "linkBtnForgetPassword"
                text: Texts.Get("LOGINPAGE_FORGET_PASSWORD")
                onClicked: form.viewModel.linkBtnForgetPassword_Click()
            }

            Item {
                Layout.fillWidth: true
            }

            LinkButton {
                objectName: "linkBtnRegisterAccount"
                text: Texts.Get("LOGINPAGE_REGISTER_ACCOUNT")
                onClicked: form.viewModel.linkBtnRegisterAccount_Click()
            }
        }
    }
}
