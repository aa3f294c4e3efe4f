// A process that does nothing but one transfer, for a test to kill. It exits with 0 when the transfer completes.
// Arguments: deployment file, session cookie, user folder, and then for a download its cloud path, local path, size and
// MD5, or for an upload its cloud folder and local path.

#include "business/account/AccountMessages.h"
#include "business/account/AppLogicCenterFactory.h"
#include "business/config/AppConfig.h"
#include "business/transfer/FileTransferMessages.h"
#include "business/transfer/IFileTransfer.h"
#include "common/http/IHttpEngine.h"
#include "platform/Connectivity.h"
#include "platform/Deployment.h"
#include "platform/DispatcherHelper.h"
#include "platform/Messenger.h"
#include "platform/PrivateStorage.h"
#include "platform/ServiceLocator.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>

using namespace BusinessLogic;
using namespace CommonLib::Http;
using namespace Platform;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    DispatcherHelper::Initialize();
    PrivateStorage::Open();
    Deployment::Install(Deployment::Load(arguments.at(1)));
    AppConfig::Initialize();
    ServiceLocator::Register<IConnectivity>(CreateSystemConnectivity(AppConfig::QovServerRoot()));
    ServiceLocator::Register<IHttpEngine>(HttpEngineFactory::CreateHttpEngine());
    ServiceLocator::Get<IHttpEngine>()->SetGlobalCookie(
        {.name = "VTRAX", .value = arguments.at(2), .domain = Deployment::Current().cookieDomain, .path = "/"});

    const auto hub = AppLogicCenter::AppLogicCenterFactory::CreateAppLogicCenter();
    ServiceLocator::Register<AppLogicCenter::IAppLogicCenter>(hub);
    FileTransfer::IFileTransfer& engine = hub->FileTransfer();
    QObject receiver;
    Subscribe<FileTransfer::FileTransferTaskCmdEndMessage>(
        &receiver, [](const auto& end) { std::_Exit(end.TaskCmd->LastError() == 0 ? EXIT_SUCCESS : EXIT_FAILURE); });
    Testing::Await(engine.SetUserDirName(arguments.at(3)));
    Publish(AppLogicCenter::ApplicationPreLoginMessage{});
    if (arguments.size() == 6)
        engine.Upload({arguments.at(5)}, arguments.at(4));
    else
        engine.Download({{arguments.at(4), arguments.at(5), arguments.at(6).toLongLong(), arguments.at(7)}});
    return QCoreApplication::exec();
}
