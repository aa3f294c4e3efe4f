/*
 * Passes the signed-in account on to the HTTP engine, the logic center and the statistics, and
 * withdraws it at sign-out. Services are looked up at each step, and a step whose service is
 * absent is skipped.
 */
#include "app/UserSession.h"

#include "app/BugReport.h"
#include "app/StatisticLog.h"
#include "business/account/IAppLogicCenter.h"
#include "common/http/IHttpEngine.h"
#include "common/statistics/ILogStatistics.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "platform/ServiceLocator.h"

namespace KelpaNuve::UserSession {

using namespace Platform;
using BusinessLogic::AppLogicCenter::IAppLogicCenter;
using CommonLib::Http::IHttpEngine;
using CommonLib::Statistics::ILogStatistics;

namespace {

void SetVtraxCookie(const QString& vtrax)
{
    // Only a null value is skipped; an empty but non-null one still sets the cookie.
    if (const auto engine = ServiceLocator::Find<IHttpEngine>(); engine && !vtrax.isNull())
        engine->SetGlobalCookie(
            {.name = "VTRAX", .value = vtrax, .domain = Deployment::Current().cookieDomain, .path = "/"});
}

QCoro::Task<QString> SetUserDirName(qint64 uid)
{
    const auto center = ServiceLocator::Find<IAppLogicCenter>();
    if (!center)
        co_return QString();

    // The same user id and salt give the same name every time, so changing the salt would give
    // existing users a different directory name.
    const QString name = Md5Hex((QString::number(uid) + Deployment::Current().userDirSalt).toUtf8());
    co_await center->SetUserDirName(name);
    co_return name;
}

void SetStatisticsAccount(const QString& vtrax, const QString& userDirName)
{
    if (const auto statistics = ServiceLocator::Find<ILogStatistics>())
        statistics->SetAccountInfo(vtrax, userDirName);
}

} // namespace

QCoro::Task<void> OnLoginSuccess(BusinessLogic::Login::LoginRecord account)
{
    // Must stay ahead of the first co_await, since callers rely on the cookie once the call
    // returns.
    SetVtraxCookie(account.Vtrax);
    try {
        SetStatisticsAccount(account.Vtrax, co_await SetUserDirName(account.Uid));
        // Looked up again, because the service may have been removed during the wait above.
        if (const auto center = ServiceLocator::Find<IAppLogicCenter>())
            co_await center->Login();
    } catch (const OperationCancelled&) {
        // The user has signed out meanwhile.
        co_return;
    }
    co_await BugReport::CheckReportPreviousException();
    StatisticLog::UploadCacheLog();
}

void OnPreLogout()
{
    // Only the statistics change here; the global cookie stays until OnLogoutEnd.
    SetStatisticsAccount("", "");
}

void OnLogoutEnd()
{
    if (const auto engine = ServiceLocator::Find<IHttpEngine>())
        engine->DeleteGlobalCookie();
}

} // namespace KelpaNuve::UserSession
