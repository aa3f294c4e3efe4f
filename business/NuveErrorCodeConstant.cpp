#include "business/NuveErrorCodeConstant.h"

#include <algorithm>
#include <array>

namespace BusinessLogic::NuveErrorCodeConstant {

bool IsServerNeedRetry(int errorCode)
{
    static constexpr std::array finalAnswers{SUCCESS,
                                             BATCH_NOT_ALL_SUCCESS,
                                             FORBIDDEN_BY_QOV,
                                             SERVER_OUTAGE,
                                             TAMBER_TOOMUCH_FILE,
                                             INVALID_BLOCKS_PRESENT,
                                             QOV_FILE_CONTAIN_INVALID_BLOCKS,
                                             QOV_ILLEGALFILE,
                                             QOV_TUVO_INVALID_BLOCKS_FILE,
                                             FORBIDDEN_UID,
                                             INVALID_UID,
                                             ACCOUNT_INACTIVE,
                                             COOKIE_INVALID1,
                                             COOKIE_INVALID2,
                                             COOKIE_INVALID3,
                                             FILE_NOPRIVILEGE,
                                             FILE_ALREADY_EXIST,
                                             SPACE_NOT_ENOUGH};
    return errorCode <= NETWORK_FAIL && std::ranges::find(finalAnswers, errorCode) == finalAnswers.end();
}

bool IsServerNeedAuthentication(int errorCode)
{
    return errorCode == ACCOUNT_INACTIVE || errorCode == COOKIE_INVALID1 || errorCode == COOKIE_INVALID2 ||
           errorCode == COOKIE_INVALID3;
}

bool IsTaskSuccess(int errorCode)
{
    return errorCode == SUCCESS;
}

bool IsTaskDeleted(int errorCode)
{
    return errorCode == LOCAL_USER_CANCEL;
}

bool IsTaskPaused(int errorCode)
{
    return errorCode == LOCAL_USER_PAUSE;
}

bool IsTaskSleep(int errorCode)
{
    return errorCode == LOCAL_AUTO_SLEEP;
}

bool IsTaskFail(int errorCode)
{
    return !IsTaskSuccess(errorCode) && !IsTaskDeleted(errorCode) && !IsTaskPaused(errorCode) &&
           !IsTaskSleep(errorCode);
}

} // namespace BusinessLogic::NuveErrorCodeConstant
