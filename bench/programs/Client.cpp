// bench-client WORKLOAD ARGUMENT...: starts the real App, signs the demo account in, runs one workload and prints its
// figures and the process's peak memory as JSON.

#include "app/App.h"
#include "app/DesktopServices.h"
#include "bench/programs/Workloads.h"
#include "business/login/ILogin.h"
#include "devservice/Account.h"
#include "platform/Deployment.h"
#include "platform/DispatcherHelper.h"
#include "platform/PrivateStorage.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>

#include <cstdlib>
#include <iostream>
#include <map>

namespace Bench {
namespace {

using namespace BusinessLogic::Login;
using namespace Platform;
using Testing::Await;

const std::map<QString, Figures (*)(const QStringList&)> WORKLOADS = {
    {"checksums", Checksums},
    {"download", Download},
    {"upload", Upload},
    {"queue", Queue},
    {"scroll-folder", ScrollFolder},
    {"show-tasks", ShowTasks},
    {"sign-in", [](const QStringList&) { return Figures(); }},
};

void SignIn()
{
    Await(ServiceLocator::Get<ILogin>()->LogIn(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN,
                                               DevService::DEMO_ACCOUNT, DevService::DEMO_PASSWORD));
    Await(ServiceLocator::Get<BusinessLogic::AppLogicCenter::IAppLogicCenter>()->WhenReady());
}

// Not from getrusage, whose peak includes that of the process before its exec.
double PeakBytes()
{
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() * 1024;
}

[[noreturn]] void Run(const QStringList& arguments)
{
    PrivateStorage::Open();
    Deployment::Install(Deployment::Load(Deployment::LocateFile()));
    DispatcherHelper::Initialize();
    KelpaNuve::RegisterDesktopServices();
    KelpaNuve::App app;
    Await(app.OnLaunched());
    SignIn();

    Figures figures = WORKLOADS.at(arguments.value(1))(arguments.mid(2));
    figures["peakBytes"] = PeakBytes();
    Await(KelpaNuve::App::OnSuspending());
    std::cout << QJsonDocument(figures).toJson().toStdString() << std::flush;
    // Transfers may still be running, and nothing of this process is kept.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    try {
        Bench::Run(QApplication::arguments());
    } catch (const std::exception& failure) {
        std::cerr << "bench-client: " << failure.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
}
