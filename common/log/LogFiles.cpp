#include "common/log/LogFiles.h"

#include "common/utility/Scramble.h"
#include "platform/FileSystem.h"
#include "platform/PrivateStorage.h"

namespace CommonLib {

using namespace Platform;

void LogFiles::Append(QByteArray text)
{
    if (!isInit)
        InitIndex();

    if (FileSystem::Stat(PathOf(curFileIndex)).value_or(FileInfo()).size >= maxLogLength) {
        const int otherIndex = curFileIndex == 1 ? 2 : 1;
        FileSystem::Remove(PathOf(otherIndex));
        curFileIndex = otherIndex;
    }

    File file(PathOf(curFileIndex), File::Mode::ReadWrite);
    const qint64 end = file.Info().size;
    file.WriteAt(end, Utility::Scramble(std::move(text), end));
}

void LogFiles::InitIndex()
{
    const auto lastWrite = [](int fileIndex) {
        return FileSystem::Stat(PathOf(fileIndex)).value_or(FileInfo()).modified;
    };
    curFileIndex = lastWrite(1) > lastWrite(2) ? 1 : 2;
    isInit = true;
}

QString LogFiles::PathOf(int fileIndex)
{
    return PrivateStorage::PathOf(fileIndex == 1 ? LOG_FILE_NAME_1 : LOG_FILE_NAME_2);
}

} // namespace CommonLib
