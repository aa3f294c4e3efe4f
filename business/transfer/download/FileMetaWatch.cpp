#include "business/transfer/download/FileMetaWatch.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/config/AppConfig.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Format.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

using namespace CommonLib;
using namespace NuveErrorCodeConstant;
using Platform::Format;

QCoro::Task<FileMetaWatch::Verdict> FileMetaWatch::Check()
{
    Cancel();
    const auto request = std::make_shared<QueryMetaProcessor>();
    mQueryMetaProcessor = request;

    Verdict verdict = Verdict::Consistent;
    try {
        request->Init(AppConfig::FileMetaUrl(), mDownloadCmd->ServerPath());
        verdict = Judge(co_await request->QueryMeta());
    } catch (const std::exception& failure) {
        Logger::E(PROCESSOR_TAG, failure);
    }
    if (mQueryMetaProcessor != request)
        co_return Verdict::Withdrawn;
    mQueryMetaProcessor.reset();
    co_return verdict;
}

void FileMetaWatch::Cancel()
{
    if (const auto request = std::exchange(mQueryMetaProcessor, nullptr))
        request->Abandon();
}

FileMetaWatch::Verdict FileMetaWatch::Judge(const QueryMetaProcessor::QueryMetaResult& reply) const
{
    const DownloadCmd& cmd = *mDownloadCmd;
    Logger::D(PROCESSOR_TAG, Format("OnQueryFileMetaInvoke serverpath={0}, error={1}", cmd.ServerPath(), reply.errNo));
    if (reply.info.size() != 1)
        return Verdict::Consistent;

    const QueryMetaProcessor::FileMetaItem& item = reply.info.first();
    if (item.errNo == FILE_NOT_EXIST)
        return Verdict::Gone;
    if (item.errNo != SUCCESS) {
        Logger::E(PROCESSOR_TAG, Format("OnQueryFileMetaInvoke serverpath={0}, error={1}, reqid={2} suberror={3} ",
                                        cmd.ServerPath(), reply.errNo, reply.requestId, item.errNo));
        return Verdict::Consistent;
    }
    if (item.size == cmd.FileSize() && (cmd.Md5().isEmpty() || item.md5 == cmd.Md5()))
        return Verdict::Consistent;

    Logger::E(PROCESSOR_TAG,
              Format("OnQueryFileMetaInvoke  inconsistent serverpath={0}, size1={1} size2={2}, md51={3} md52={4}",
                     cmd.ServerPath(), item.size, cmd.FileSize(), item.md5, cmd.Md5()));
    return Verdict::Changed;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
