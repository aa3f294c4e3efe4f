#pragma once
// What signing in and out publishes.

#include "business/login/LoginSubType.h"

#include <QString>

namespace BusinessLogic::Login {

struct LoginStartMessage
{
    BusinessLogic::Login::LoginSubType LoginSubType{};
    QString AccountName;
};

/// The service wants a verification code. A LoginEndMessage follows.
struct LoginNeedVerifyCodeMessage
{
    BusinessLogic::Login::LoginSubType LoginSubType{};
    QString AccountName;
    QString VCodeStr;
};

/// A sign-in has ended, successfully when ErrorCode is 0.
struct LoginEndMessage
{
    BusinessLogic::Login::LoginSubType LoginSubType{};
    int ErrorCode = 0;
    QString AccountName;
    QString Password;
    qint64 Uid = 0;
    QString DisplayName;
    QString VTRAX;
    QString TamberStoken;
    QString QovStoken;
};

/// The session has ended locally, whatever ErrorCode says of the service's answer.
struct LogoutEndMessage
{
    int ErrorCode = 0;
};

} // namespace BusinessLogic::Login
