#include "business/account/ReportUserProcess.h"

#include "business/Utility.h"
#include "platform/Format.h"

namespace BusinessLogic::AppLogicCenter {

QByteArray ReportUserProcess::GetHttpPostContent() const
{
    return Platform::Format("timestamp={0}&action=pc_uwp_login", Common::Utility::GetTimeStamp()).toUtf8();
}

} // namespace BusinessLogic::AppLogicCenter
