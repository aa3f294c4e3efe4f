#include "business/VersionTable.h"

namespace BusinessLogic::VersionTable {

void Record(Platform::SqlConnection& connection, const QString& tableName, int version)
{
    const QList<Platform::SqlColumn> VersionInternalTableDefination{{"table_name", "varchar primary key not null"},
                                                                    {"version", "integer"}};
    connection.EnsureTable("version", VersionInternalTableDefination);
    connection.Execute("insert or replace into version (table_name, version) values (?, ?)",
                       {tableName, qint64{version}});
}

void Drop(Platform::SqlConnection& connection)
{
    connection.Execute("drop table if exists version");
}

} // namespace BusinessLogic::VersionTable
