/*
 * Every function here walks the Columns function of a record type, so that one list of names and
 * fields yields the table definition, the INSERT, the SELECT and the reading of results. ColumnsOf
 * turns that list into names and SQL types. Statements name their columns in its order, and values
 * are bound and read by position in the same order. A field added to Columns therefore reaches all
 * of them together.
 */
#pragma once
// Turns the records of TransferTaskRows.h into tables, statements and rows. Every call blocks.

#include "platform/Format.h"
#include "platform/SqlConnection.h"

#include <QStringList>

#include <concepts>
#include <optional>

namespace BusinessLogic::FileTransfer::RowMapping {
namespace Detail {

template <typename Field>
Platform::SqlValue ToValue(const Field& field)
{
    // An empty optional becomes a default SqlValue, which leaves it to the database to choose the
    // key. Enums go through the last branch: UPLOAD is stored as 2.
    if constexpr (std::same_as<Field, QString>)
        return field;
    else if constexpr (std::same_as<Field, std::optional<qint64>>)
        return field ? Platform::SqlValue(*field) : Platform::SqlValue();
    else
        return static_cast<qint64>(field);
}

template <typename Field>
void Read(Platform::SqlRow row, int column, Field& field)
{
    // An optional id needs no case of its own: the cast wraps the integer, so an id that was read
    // is present.
    if constexpr (std::same_as<Field, QString>)
        field = row.Text(column);
    else
        field = static_cast<Field>(row.Integer(column));
}

template <typename Row>
QList<Platform::SqlColumn> ColumnsOf()
{
    QList<Platform::SqlColumn> columns;
    // Only the types of its fields matter here, not their values.
    const Row sample;
    Row::Columns(sample, [&]<typename Field>(const char* name, const Field&) {
        columns.append(Platform::SqlColumn{name, std::same_as<Field, QString> ? "text" : "integer"});
    });
    return columns;
}

template <typename Row>
QStringList ColumnNames()
{
    QStringList names;
    for (const Platform::SqlColumn& column : ColumnsOf<Row>())
        names.append(column.name);
    return names;
}

} // namespace Detail

/// The record's first column is the key.
template <typename Row>
void EnsureTable(Platform::SqlConnection& connection, const QString& keyConstraint)
{
    QList<Platform::SqlColumn> columns = Detail::ColumnsOf<Row>();
    // For an id column this gives, for instance, "integer primary key not null".
    columns.first().definition += ' ' + keyConstraint;
    connection.EnsureTable(Row::TABLE_NAME, columns);
}

/// Returns the number of rows written.
template <typename Row>
int InsertOrReplace(Platform::SqlConnection& connection, const Row& row)
{
    // Built once for each record type, since the text depends on the columns and not on the row.
    static const QString statement = [] {
        const QStringList names = Detail::ColumnNames<Row>();
        return Platform::Format("INSERT OR REPLACE INTO {0} ({1}) VALUES ({2})", Row::TABLE_NAME, names.join(", "),
                                QStringList(names.size(), "?").join(", "));
    }();
    QList<Platform::SqlValue> values;
    Row::Columns(row, [&](const char*, const auto& field) { values.append(Detail::ToValue(field)); });
    return connection.Execute(statement, values);
}

/// The rows chosen by the clauses, which begin with WHERE and have a "?" for each parameter.
template <typename Row, typename... Parameters>
QList<Row> Select(Platform::SqlConnection& connection, const QString& clauses, const Parameters&... parameters)
{
    const QString statement =
        Platform::Format("SELECT {0} FROM {1} {2}", Detail::ColumnNames<Row>().join(", "), Row::TABLE_NAME, clauses);
    QList<Row> rows;
    connection.Query(statement, {Detail::ToValue(parameters)...}, [&](Platform::SqlRow found) {
        // Starts again at 0 for each row found, and is captured by reference because Columns takes
        // its callback by value.
        int column = 0;
        Row::Columns(rows.emplace_back(), [&](const char*, auto& field) { Detail::Read(found, column++, field); });
    });
    return rows;
}

} // namespace BusinessLogic::FileTransfer::RowMapping
