#include "app/ContentDlg/SettingDialog.h"

#include "business/account/IAppLogicCenter.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"

namespace KelpaNuve {

using namespace BusinessLogic::AppLogicCenter;
using namespace Platform;

namespace {

constexpr char TAG[] = "SettingDialog";

IMyself& Myself()
{
    return Utility::Center();
}

QCoro::Task<void> RefreshSpace()
{
    return Myself().RefreshUserSpaceInfo();
}

} // namespace

SettingDialog::SettingDialog()
{
    Spawn(RefreshHeadImage());
    connect(this, &ContentDialog::opened, this, &SettingDialog::OnOpened);
    connect(this, &ContentDialog::closing, &mViewModel, &ViewModelBase::Uninit);
}

void SettingDialog::ImageBrushHead_ImageFailed(const QString& errorMessage)
{
    CommonLib::Logger::E(TAG, Format("MHead_ImageFailed {0}", errorMessage));
    SetHeadImage(DEFALTHEAD);
}

void SettingDialog::OnOpened()
{
    mViewModel.Init();
    Spawn(RefreshSpace());
}

QCoro::Task<void> SettingDialog::RefreshHeadImage()
{
    if (Myself().AvatarUrl().isEmpty())
        co_await WhileAlive(this, Myself().RefreshUserHead());

    // The time keeps a cached picture from standing in for a changed one.
    if (const QString url = Myself().AvatarUrl(); !url.isEmpty())
        SetHeadImage(Format(url.indexOf('?') > 0 ? "{0}&time={1}" : "{0}?time={1}", url, Utility::GetTimeStamp()));
}

void SettingDialog::SetHeadImage(const QString& address)
{
    mHeadImage = address;
    Q_EMIT headImageChanged();
}

} // namespace KelpaNuve
