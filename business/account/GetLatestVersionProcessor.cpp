#include "business/account/GetLatestVersionProcessor.h"

#include <QStringList>

#include <vector>

namespace BusinessLogic::AppLogicCenter {
namespace {

// Empty, and so below every version, unless the text is two to four non-negative numbers joined by dots.
std::vector<int> ParseVersion(const QString& text)
{
    const QStringList components = text.split('.');
    if (components.size() < 2 || components.size() > 4)
        return {};
    std::vector<int> numbers;
    for (const QString& component : components) {
        bool isNumber = false;
        numbers.push_back(component.toInt(&isNumber));
        if (!isNumber || numbers.back() < 0)
            return {};
    }
    return numbers;
}

} // namespace

bool GetLatestVersionResult::IsUpdateFor(const QString& appVersion) const
{
    return errNo == NuveErrorCodeConstant::SUCCESS && !detail.isEmpty() && !url.isEmpty() &&
           ParseVersion(version) > ParseVersion(appVersion.section('.', 0, -2));
}

bool GetLatestVersionProcessor::IsServerNeedRetry(int errorCode) const
{
    return errorCode != NuveErrorCodeConstant::NEW_VERSION_NOT_EXIST && AccountRequest::IsServerNeedRetry(errorCode);
}

} // namespace BusinessLogic::AppLogicCenter
