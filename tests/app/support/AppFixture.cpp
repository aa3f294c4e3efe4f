/*
 * Builds the application side of a test on top of the local service, and takes it down again. The
 * window is made on demand and the App only by StartApp, so a test pays for what it uses. Usage
 * keys go into a list owned by the fixture, which the recorder only refers to.
 */
#include "tests/app/support/AppFixture.h"

#include "business/login/ILoginDb.h"
#include "common/statistics/ILogStatistics.h"
#include "platform/Async.h"

namespace Testing {

using namespace BusinessLogic::Login;
using namespace Platform;
using CommonLib::Statistics::ILogStatistics;

namespace {

using Text = const QString&;

class UsageRecorder final : public ILogStatistics
{
public:
    explicit UsageRecorder(QStringList& keys) : mKeys(keys) {}

    // One entry is added for each count, so a count of 3 repeats the key three times and 0 adds
    // nothing.
    void AddCountLog0(const QString& op, qint64 count) override { mKeys += QStringList(count, op); }

    void Init(Text, Text) override {}
    void SetAccountInfo(Text, Text) override {}
    void AddCountLog1(Text, Text, qint64) override {}
    void AddCountLog2(Text, Text, Text, qint64) override {}
    void AddCountLog3(Text, Text, Text, Text, qint64) override {}
    void AddCountLog4(Text, Text, Text, Text, Text, qint64) override {}
    void AddSelfDefineLog(Text, Text) override {}
    void SetDelayUploadLogTime(int) override {}
    QCoro::Task<void> Commit() override { co_return; }

private:
    QStringList& mKeys;
};

} // namespace

void AppFixture::TearDown()
{
    // Leaving these to the member destructors would be too late, since those run after
    // ServiceFixture::TearDown.
    mWindow.reset();
    mApp.reset();
    ServiceFixture::TearDown();
}

TestWindow& AppFixture::Window()
{
    return mWindow ? *mWindow : mWindow.emplace();
}

TestWindow& AppFixture::ShowPage(const QString& layoutName)
{
    TestWindow& window = Window();
    mRootFrame->Navigate(layoutName);
    return window;
}

void AppFixture::StartApp()
{
    // The launch is kept and awaited last. Awaiting it here would let it pass the login check
    // before the account is stored.
    QCoro::Task<void> launch = mApp.emplace().OnLaunched();
    // The keyring has not yet answered that it is missing.
    if (mAccount.Uid != 0)
        ServiceLocator::Get<ILoginDb>()->InsertOrReplaceRecord(mAccount);
    Await(std::move(launch));
}

void AppFixture::SignInThroughApp(const QString& name)
{
    Await(LoginState().LogIn(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN, name, DevService::DEMO_PASSWORD));
    Await(Hub().WhenReady());
}

void AppFixture::WaitUntilIdle(std::source_location caller)
{
    WaitUntil([] { return SpawnedOperationCount() == 0; }, caller);
}

const QStringList& AppFixture::RecordUsage()
{
    // A later call empties the same list, so references from earlier calls see it cleared too.
    mUsage.clear();
    ServiceLocator::Register<ILogStatistics>(std::make_shared<UsageRecorder>(mUsage));
    return mUsage;
}

} // namespace Testing
