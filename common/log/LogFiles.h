#pragma once

#include <QByteArray>
#include <QString>

namespace CommonLib {

/// The two log files in private storage. Text goes to the current one until that is full; then the other starts afresh.
class LogFiles
{
public:
    static constexpr const char* LOG_FILE_NAME_1 = "KelpaNuveLog1.txt";
    static constexpr const char* LOG_FILE_NAME_2 = "KelpaNuveLog2.txt";
    static constexpr qint64 maxLogLength = 5242880;

    /// Scrambles and appends one batch. Blocks, and throws when it cannot write.
    void Append(QByteArray text);

private:
    void InitIndex();
    static QString PathOf(int fileIndex);

    int curFileIndex = 1;
    bool isInit = false;
};

} // namespace CommonLib
