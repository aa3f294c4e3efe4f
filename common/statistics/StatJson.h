#pragma once
// Turns the counters and the ids of saved batches into the text of a statistics file, and back.

#include "common/statistics/StatisticsData.h"

#include <QStringList>

namespace CommonLib::Statistics::StatJson {

StatisticsMap BuildDictionaryWithObjects(const QList<StatisticsData>& items);
/// Empty when there is nothing to save.
QString BuildJsonStrWithObjects(const StatisticsMap& map, const QStringList& taskIds);
/// An unreadable text is logged and holds nothing.
StatisticsFile ParserStatisticsFromJSON(const QString& text);

} // namespace CommonLib::Statistics::StatJson
