#include "business/files/ServerFileListProcessor.h"

namespace BusinessLogic::FileManager::FileList {
namespace {

QString OrderName(EFileListSortType sortType)
{
    switch (sortType) {
    case EFileListSortType::FILELIST_SORT_BY_SIZE:
        return "size";
    case EFileListSortType::FILELIST_SORT_BY_MODIFYTIME:
        return "time";
    default:
        return "name";
    }
}

} // namespace

void ServerFileListProcessor::Init(const QString& url, const QString& papaDir, quint32 startIndex, quint32 count,
                                   EFileListSortType sortType, bool sortDesc)
{
    ServerListProcessor::Init(url, papaDir, startIndex, count);
    mFileListSortType = sortType;
    mSortDesc = sortDesc;
}

QByteArray ServerFileListProcessor::GetHttpPostContent() const
{
    return ServerListProcessor::GetHttpPostContent() + '&' +
           ConvertFormUtf8Params({{"order", OrderName(mFileListSortType)}, {"desc", mSortDesc ? "1" : "0"}});
}

} // namespace BusinessLogic::FileManager::FileList
