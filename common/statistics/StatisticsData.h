/*
 * Defines a statistics entry, the map that groups entries by op, and the content of a statistics
 * file. Each struct names its JSON members in one place.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace CommonLib::Statistics {

/// One counted entry.
struct StatisticsData
{
    QString op;
    QString other0;
    QString other1;
    QString other2;
    QString other3;
    QString extraParam;
    // Entries with 0 are written without a count and are not merged.
    qint64 count = 0;

    // These names are the file format: after renaming one, files saved earlier no longer match.
    static void JsonMembers(auto& self, auto member)
    {
        member("count", self.count);
        member("extra_param", self.extraParam);
        member("op", self.op);
        member("other0", self.other0);
        member("other1", self.other1);
        member("other2", self.other2);
        member("other3", self.other3);
    }
};

/// The entries by their op.
using StatisticsMap = QMap<QString, QList<StatisticsData>>;

/// The content of every statistics file.
struct StatisticsFile
{
    // BuildJsonStrWithObjects sets each member only when it has something to store, so either can
    // be absent.
    std::optional<QList<StatisticsData>> statistics;
    std::optional<QList<QString>> taskIds;

    static void JsonMembers(auto& self, auto member)
    {
        member("statistics", self.statistics);
        member("taskids", self.taskIds);
    }
};

} // namespace CommonLib::Statistics
