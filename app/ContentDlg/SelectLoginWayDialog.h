#pragma once

#include "platform/window/ContentDialog.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Asks whether an account name is a phone number or a user name.
class SelectLoginWayDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectLoginWayDialogState)
    QML_UNCREATABLE("")

public:
    enum LoginWay { LOGINWAY_INVALID, LOGINWAY_ACCOUNT_PHONE, LOGINWAY_ACCOUNT_USERNAME };
    Q_ENUM(LoginWay)

    /// Also closes the dialog.
    Q_INVOKABLE void Select(LoginWay way)
    {
        mSelectLoginWay = way;
        Confirm();
    }

    LoginWay GetLoginWay() const { return mSelectLoginWay; }

    bool CanConfirm() const override { return mSelectLoginWay != LOGINWAY_INVALID; }

private:
    LoginWay mSelectLoginWay = LOGINWAY_INVALID;
};

} // namespace KelpaNuve
