#pragma once

#include "business/RetryBase.h"

namespace BusinessLogic::FileManager::FileList {

/// What the two listing requests share: the folder and the page of it that is asked for.
class ServerListProcessor : public RetryBase
{
public:
    void Init(const QString& url, const QString& papaDir, quint32 startIndex, quint32 count);

protected:
    QString GetRequestUrl() const override { return mUrl; }
    QByteArray GetHttpPostContent() const override;

private:
    QString mUrl;
    QString mPapaDir;
    quint32 mStartIndex = 0;
    quint32 mCount = 0;
};

} // namespace BusinessLogic::FileManager::FileList
