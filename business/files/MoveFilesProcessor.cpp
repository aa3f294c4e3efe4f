#include "business/files/MoveFilesProcessor.h"

#include <QByteArrayList>

#include <stdexcept>
#include <unordered_map>

namespace BusinessLogic::FileManager {

void MoveFilesProcessor::Init(const QString& url, const QList<FileOpParam>& listFileOpParam)
{
    if (url.isEmpty())
        throw std::invalid_argument("The address is empty.");
    mUrl = url;
    mListFileOpParam = listFileOpParam;
}

QCoro::Task<QList<FileOpResult>> MoveFilesProcessor::MoveFiles()
{
    const auto self = KeepAlive();
    co_return GetResult(co_await DoPostRequest<MoveFilesResult>());
}

QByteArray MoveFilesProcessor::GetHttpPostContent() const
{
    QByteArrayList elements;
    for (const FileOpParam& item : mListFileOpParam) {
        if (const std::optional<QByteArray> element = GetListElement(item))
            elements.append(*element);
    }
    return "filelist=[" + elements.join(',') + ']';
}

std::optional<QByteArray> MoveFilesProcessor::GetListElement(const FileOpParam& item) const
{
    const qsizetype nameStart = item.DestPath.lastIndexOf('/') + 1;
    if (nameStart == 0)
        return std::nullopt;
    return '{' + ConvertJsonPairUtf8WithQuote("path", item.SourcePath) + ',' +
           ConvertJsonPairUtf8WithQuote("dest", item.DestPath.left(nameStart)) + ',' +
           ConvertJsonPairUtf8WithQuote("newname", item.DestPath.mid(nameStart)) + '}';
}

QList<FileOpResult> MoveFilesProcessor::GetResult(const MoveFilesResult& result) const
{
    std::unordered_map<QString, int> itemErrors;
    for (const FileOpItem& item : result.info)
        itemErrors.try_emplace(item.path, item.errNo);

    QList<FileOpResult> results;
    for (const FileOpParam& item : mListFileOpParam) {
        const auto own = itemErrors.find(item.SourcePath);
        results.append({.SourcePath = item.SourcePath,
                        .DestPath = item.DestPath,
                        .ErrorCode = own == itemErrors.end() ? result.errNo : own->second});
    }
    return results;
}

} // namespace BusinessLogic::FileManager
