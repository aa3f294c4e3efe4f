/*
 * Writes statistics entries as protocol lines, estimates the length of such a line and decides
 * whether two entries may be merged. All three jobs walk the same table of text fields, so they
 * agree on which fields an entry has.
 */
#include "common/statistics/StatProtocol.h"

#include "common/utility/Text.h"

#include <QStringList>

#include <algorithm>

namespace CommonLib::Statistics {
namespace {

using Utility::IsBlank;

constexpr const char* STATISTICS_ITEM_OP = "op";
constexpr const char* STATISTICS_ITEM_OTHER0 = "other0";
constexpr const char* STATISTICS_ITEM_OTHER1 = "other1";
constexpr const char* STATISTICS_ITEM_OTHER2 = "other2";
constexpr const char* STATISTICS_ITEM_OTHER3 = "other3";
constexpr const char* STATISTICS_ITEM_EXTRAPARAM = "extra_param";
constexpr const char* STATISTICS_ITEM_COUNT = "count";
constexpr const char* STAT_ITEM_SPLIT = "@#";
constexpr const char* PROTOCOL_ITEM_SPLIT = "\r\n";

struct TextField
{
    // `key` is the name written on the line. `overhead` is a fixed number added to the value's
    // length in the size estimate, not an exact measure of the written pair.
    const char* key;
    QString StatisticsData::* value;
    int overhead;
};

// The order here is the order of the pairs on a line. A text field added to StatisticsData must be
// added here too, or it is not sent and entries that differ only in it count as the same.
constexpr TextField TEXT_FIELDS[] = {
    {STATISTICS_ITEM_OP, &StatisticsData::op, 5},         {STATISTICS_ITEM_OTHER0, &StatisticsData::other0, 8},
    {STATISTICS_ITEM_OTHER1, &StatisticsData::other1, 8}, {STATISTICS_ITEM_OTHER2, &StatisticsData::other2, 8},
    {STATISTICS_ITEM_OTHER3, &StatisticsData::other3, 8}, {STATISTICS_ITEM_EXTRAPARAM, &StatisticsData::extraParam, 12},
};
constexpr int COUNT_OVERHEAD = 6;

QString ProtocolLine(const StatisticsData& item)
{
    QStringList pairs;
    for (const TextField& field : TEXT_FIELDS) {
        // Blank fields leave no pair behind. The inner parentheses matter: adding a char straight
        // to the key pointer would move the pointer instead of joining text.
        if (!IsBlank(item.*field.value))
            pairs.append(field.key + ('=' + item.*field.value));
    }
    if (item.count > 0)
        pairs.append(STATISTICS_ITEM_COUNT + ('=' + QString::number(item.count)));
    // With op "click", other0 "ab" and count 12 this gives "op=click@#other0=ab@#count=12" and a
    // line end.
    return pairs.join(STAT_ITEM_SPLIT) + PROTOCOL_ITEM_SPLIT;
}

} // namespace

QString BuildProtocolContent(const StatisticsMap& map)
{
    QString content;
    for (const QList<StatisticsData>& items : map) {
        for (const StatisticsData& item : items) {
            if (!IsBlank(item.op))
                content += ProtocolLine(item);
        }
    }
    return content;
}

// For op "click", other0 "ab" and count 12 the sum is (6 + 2) + (5 + 5) + (8 + 2) = 28.
qsizetype EstimateProtocolSize(const StatisticsData& item)
{
    qsizetype size = item.count > 0 ? COUNT_OVERHEAD + QString::number(item.count).size() : 0;
    for (const TextField& field : TEXT_FIELDS) {
        if (const QString& value = item.*field.value; !value.isEmpty())
            size += field.overhead + value.size();
    }
    return size;
}

bool IsSameCounter(const StatisticsData& left, const StatisticsData& right)
{
    // An entry whose count is not positive matches nothing, not even an equal one, so it is not
    // folded into another.
    return left.count > 0 && right.count > 0 && std::ranges::all_of(TEXT_FIELDS, [&](const TextField& field) {
               return QString::compare(left.*field.value, right.*field.value, Qt::CaseInsensitive) == 0;
           });
}

} // namespace CommonLib::Statistics
