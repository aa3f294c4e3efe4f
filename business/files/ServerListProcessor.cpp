#include "business/files/ServerListProcessor.h"

#include <stdexcept>

namespace BusinessLogic::FileManager::FileList {

void ServerListProcessor::Init(const QString& url, const QString& papaDir, quint32 startIndex, quint32 count)
{
    if (url.isEmpty() || papaDir.isEmpty() || count == 0)
        throw std::invalid_argument("The address, the folder or the page is empty.");
    mUrl = url;
    mPapaDir = papaDir;
    mStartIndex = startIndex;
    mCount = count;
}

QByteArray ServerListProcessor::GetHttpPostContent() const
{
    return ConvertFormUtf8Params(
        {{"dir", mPapaDir}, {"start", QString::number(mStartIndex)}, {"limit", QString::number(mCount)}});
}

} // namespace BusinessLogic::FileManager::FileList
