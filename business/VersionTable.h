#pragma once
// The table "version", in which each of the user's databases notes the version of its other tables.

#include "platform/SqlConnection.h"

#include <QString>

namespace BusinessLogic::VersionTable {

/// Creates the table when it is missing, and inserts or replaces the row of `tableName`.
void Record(Platform::SqlConnection& connection, const QString& tableName, int version);
void Drop(Platform::SqlConnection& connection);

} // namespace BusinessLogic::VersionTable
