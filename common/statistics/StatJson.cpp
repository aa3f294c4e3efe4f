/*
 * Converts between counters grouped by op and the JSON text of a statistics file. Saving flattens
 * the groups into one list and puts the batch ids beside it; parsing gives that list back, and
 * BuildDictionaryWithObjects can group it again.
 */
#include "common/statistics/StatJson.h"

#include "common/log/Logger.h"
#include "common/utility/Text.h"
#include "platform/Format.h"
#include "platform/Json.h"

#include <QStringList>

namespace CommonLib::Statistics::StatJson {
namespace {

constexpr const char* TAG = "StatJson";

} // namespace

StatisticsMap BuildDictionaryWithObjects(const QList<StatisticsData>& items)
{
    StatisticsMap map;
    for (const StatisticsData& item : items) {
        // An entry with an empty op has no key to stand under and is dropped.
        if (!item.op.isEmpty())
            map[item.op].append(item);
    }
    return map;
}

QString BuildJsonStrWithObjects(const StatisticsMap& map, const QStringList& taskIds)
{
    if (map.isEmpty() && taskIds.isEmpty())
        return {};

    StatisticsFile file;
    if (!map.isEmpty()) {
        QList<StatisticsData>& all = file.statistics.emplace();
        for (const QList<StatisticsData>& items : map)
            all += items;
        // An op of white space alone passes the grouping above, so it is removed here.
        all.removeIf([](const StatisticsData& item) { return Utility::IsBlank(item.op); });
    }
    if (!taskIds.isEmpty())
        file.taskIds = taskIds;
    return QString::fromUtf8(Platform::Json::Serialize(file));
}

StatisticsFile ParserStatisticsFromJSON(const QString& text)
{
    if (text.isEmpty()) {
        Logger::E(TAG, "ParserStatisticsFromJSON.fileDataStr is null.");
        return {};
    }
    try {
        return Platform::Json::Parse<StatisticsFile>(text.toUtf8());
    } catch (const Platform::Json::Error& failure) {
        // As with an empty text, both members of the result stay unset, so callers must test them
        // before use.
        Logger::E(TAG, Platform::Format("ParserStatisticsFromJSON.e:{0}", failure.what()));
        return {};
    }
}

} // namespace CommonLib::Statistics::StatJson
