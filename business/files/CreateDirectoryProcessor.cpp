#include "business/files/CreateDirectoryProcessor.h"

#include <stdexcept>

namespace BusinessLogic::FileManager {

void CreateDirectoryProcessor::Init(const QString& url, const QString& serverPath)
{
    if (url.isEmpty() || serverPath.isEmpty())
        throw std::invalid_argument("The address or the folder's path is empty.");
    mUrl = url;
    mServerPath = serverPath;
}

QCoro::Task<FileOpResult> CreateDirectoryProcessor::CreateDirectory()
{
    FileOpResult result{.SourcePath = mServerPath};
    const CreateDirectoryResult reply = co_await DoPostRequest<CreateDirectoryResult>();
    result.ErrorCode = reply.errNo;
    if (reply.errNo == NuveErrorCodeConstant::SUCCESS)
        result.DestPath = reply.path;
    co_return result;
}

QByteArray CreateDirectoryProcessor::GetHttpPostContent() const
{
    return ConvertFormUtf8Param("path", mServerPath) + "&size=0&isdir=1&block_list=[]&method=post";
}

} // namespace BusinessLogic::FileManager
