#pragma once

#include "business/ApplicationNetworkRequestErrorMessage.h"
#include "business/account/AccountMessages.h"
#include "platform/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace KelpaNuve {

/// Wires the services together, chooses the first page, and keeps the reactions that belong to no page: what follows a
/// sign-in and a sign-out, signing in again when the service refuses the session, telling the user of a database that
/// had to start anew, and launch arguments. It runs without a window, on the registered RootFrame.
class App : public QObject
{
public:
    /// The first launch starts the services and shows a page once the keyring has answered. A later one only raises the
    /// window and follows its argument.
    QCoro::Task<void> OnLaunched(QString argument = {});

    /// Ends when all that waits in memory has reached the disk or the keyring.
    static QCoro::Task<void> OnSuspending();

private:
    void Initialize();
    void SubscribeMessages();

    QCoro::Task<void>
    OnApplicationNetworkRequestErrorMessage(BusinessLogic::ApplicationNetworkRequestErrorMessage message);
    QCoro::Task<void>
    OnUserDatabaseStartedAnewMessage(BusinessLogic::AppLogicCenter::UserDatabaseStartedAnewMessage message);

    bool mInit = false;
    /// Of the latest launch that came while there was no page to follow it.
    QString mEarlyArgument;
    Platform::Clock::SteadyTime mNextReLoginTime = Platform::Clock::SteadyTime::min();
};

} // namespace KelpaNuve
