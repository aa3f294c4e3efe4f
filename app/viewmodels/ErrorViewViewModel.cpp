/*
 * Chooses the text for a failed listing and passes on the user's wish to try again. Both sides are
 * messages: the end of a load comes in, and a refresh request goes out, which the browse page
 * answers by reloading its folder.
 */
#include "app/viewmodels/ErrorViewViewModel.h"

#include "app/LocalizedStrings.h"
#include "business/NuveErrorCodeConstant.h"
#include "platform/Messenger.h"

namespace KelpaNuve {

void ErrorViewViewModel::Init()
{
    Platform::Subscribe<FileBrowseEndMessage>(this, &ErrorViewViewModel::OnFileBrowseEndMessage);
}

void ErrorViewViewModel::OnFileBrowseEndMessage(const FileBrowseEndMessage& message)
{
    // Each code other than FILE_NOT_EXIST, success included, selects the network text.
    const char* key = message.ErrorCode == BusinessLogic::NuveErrorCodeConstant::FILE_NOT_EXIST
                          ? "MAINPAGE_BROWSE_ERROR_TIP_FILE_NOT_EXIST"
                          : "MAINPAGE_BROWSE_ERROR_TIP_NETWORK_FAIL";
    Set(mErrorTip, LocalizedStrings::GetString(key), &ErrorViewViewModel::errorTipChanged);
}

void ErrorViewViewModel::OnRefreshClicked()
{
    Platform::Publish(FileViewRefreshMessage());
}

} // namespace KelpaNuve
