#include "business/account/GetUserHeadProcessor.h"

#include "business/account/GetAccountInfoProcessor.h"
#include "business/config/AppConfig.h"
#include "platform/Format.h"

#include <algorithm>

namespace BusinessLogic::AppLogicCenter {

QString GetUserHeadResult::AvatarUrlOf(qint64 uk) const
{
    const auto record =
        std::find_if(records.crbegin(), records.crend(), [uk](const UserInfoItem& item) { return item.uk == uk; });
    return uk == 0 || record == records.crend() ? QString() : record->avatarUrl;
}

void GetUserHeadProcessor::Init(const QString& url, qint64 uk)
{
    AccountRequest::Init(url);
    mUk = uk;
}

QCoro::Task<GetUserHeadResult> GetUserHeadProcessor::GetUserHead()
{
    const auto self = KeepAlive();
    if (mUk == 0) {
        GetAccountInfoProcessor request;
        request.Init(AppConfig::AccountInfoUrl());
        const GetAccountInfoResult account = co_await request.GetUk();
        if (account.errNo != NuveErrorCodeConstant::SUCCESS) {
            GetUserHeadResult failure;
            // The lookup was not refused but given up, as at a sign-out.
            const bool cancelled = account.errNo == NuveErrorCodeConstant::LOCAL_USER_CANCEL;
            failure.errNo = cancelled ? account.errNo : NuveErrorCodeConstant::NETWORK_FAIL;
            co_return failure;
        }
        mUk = account.uk;
    }
    co_return co_await DoPostRequest<GetUserHeadResult>();
}

QByteArray GetUserHeadProcessor::GetHttpPostContent() const
{
    return Platform::Format("user_list=[{0}]", mUk).toUtf8();
}

} // namespace BusinessLogic::AppLogicCenter
