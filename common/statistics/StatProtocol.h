#pragma once
// The text in which the service takes statistics: one line an entry, such as "op=click_setting@#count=3".

#include "common/statistics/StatisticsData.h"

namespace CommonLib::Statistics {

QString BuildProtocolContent(const StatisticsMap& map);

/// About how much a new entry adds to that text.
qsizetype EstimateProtocolSize(const StatisticsData& item);

/// Whether both are counters of the same thing, so that one line can stand for both. Case is ignored.
bool IsSameCounter(const StatisticsData& left, const StatisticsData& right);

} // namespace CommonLib::Statistics
