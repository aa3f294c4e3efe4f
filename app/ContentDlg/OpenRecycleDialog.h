#pragma once

#include "platform/window/ContentDialog.h"

#include <QtQml/qqmlregistration.h>

namespace KelpaNuve {

/// Tells that the recycle bin opens in the web browser, and asks whether to go on.
class OpenRecycleDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OpenRecycleDialogState)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsNoLongerPrompt MEMBER mIsNoLongerPrompt NOTIFY isNoLongerPromptChanged)

public:
    bool IsCancel() const { return !IsConfirmed(); }
    bool IsNoLongerPrompt() const { return mIsNoLongerPrompt; }

Q_SIGNALS:
    void isNoLongerPromptChanged();

private:
    bool mIsNoLongerPrompt = true;
};

} // namespace KelpaNuve
