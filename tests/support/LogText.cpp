/*
 * Waits for the logger to commit, then joins the two log files into one text, the first before the
 * second.
 */
#include "tests/support/LogText.h"

#include "common/log/Logger.h"
#include "common/utility/Scramble.h"
#include "platform/PrivateStorage.h"
#include "tests/support/TestData.h"
#include "tests/support/Waiting.h"

#include <QFileInfo>

namespace Testing {

QByteArray LogText()
{
    Await(CommonLib::Logger::Commit());
    QByteArray text;
    for (const char* name : {"KelpaNuveLog1.txt", "KelpaNuveLog2.txt"}) {
        // A log file that does not exist adds nothing, where ReadFile would throw.
        if (const QString path = Platform::PrivateStorage::PathOf(name); QFileInfo::exists(path))
            text += CommonLib::Utility::Scramble(ReadFile(path));
    }
    return text;
}

} // namespace Testing
