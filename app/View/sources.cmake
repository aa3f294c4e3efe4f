kelpanuve_add_app_sources(
    LoginPage/LoginForm.qml
    LoginPage/LoginPage.qml
    LoginPage/LoginTip.qml
)
