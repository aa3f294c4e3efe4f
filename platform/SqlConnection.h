#pragma once

#include "platform/CHandle.h"

#include <QList>
#include <QString>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Platform {

class DatabaseError : public std::runtime_error
{
public:
    /// The code is SQLite's primary result code.
    explicit DatabaseError(const std::string& message, int code = SQLITE_ERROR)
        : std::runtime_error(message), mCode(code)
    {}

    int Code() const { return mCode; }
    /// Whether SQLite found that the file is not a database, or a damaged one. A busy or locked file, a full disk or
    /// denied access is no damage.
    bool IsDamage() const { return mCode == SQLITE_NOTADB || mCode == SQLITE_CORRUPT; }

private:
    int mCode;
};

/// A statement's parameter. A null QString is stored as NULL, like std::monostate.
using SqlValue = std::variant<std::monostate, qint64, QString>;

/// The current row of a query. NULL reads as 0 or as a null QString.
class SqlRow
{
public:
    explicit SqlRow(sqlite3_stmt* statement) : mStatement(statement) {}

    qint64 Integer(int column) const;
    QString Text(int column) const;

private:
    sqlite3_stmt* mStatement;
};

struct SqlColumn
{
    QString name;
    /// The type and constraints, such as "integer primary key".
    QString definition;
};

/// An open SQLite file in WAL mode. Every call blocks and throws DatabaseError; Database keeps it off the interface
/// thread.
class SqlConnection
{
public:
    /// Reads the whole file first, so that damage anywhere in it shows here rather than at some later statement.
    explicit SqlConnection(const QString& path);

    /// Runs one statement and returns the number of rows that it changed.
    int Execute(const QString& sql, const QList<SqlValue>& parameters = {});
    void Query(const QString& sql, const QList<SqlValue>& parameters, const std::function<void(SqlRow)>& visit);
    qint64 LastInsertId() const;

    /// Commits all that the work did, or nothing of it when it throws.
    void InTransaction(const std::function<void()>& work);

    /// Creates the table when it is missing, and adds the columns that an existing one lacks.
    void EnsureTable(const QString& table, const QList<SqlColumn>& columns);

private:
    sqlite3_stmt* Prepare(const QString& sql);
    void Bind(sqlite3_stmt* statement, int index, const SqlValue& value);
    void CheckIntegrity();
    void Check(int result);
    [[noreturn]] void Fail(int code, const std::string& message);

    CHandle<sqlite3, sqlite3_close> mHandle;
    std::map<QString, CHandle<sqlite3_stmt, sqlite3_finalize>> mStatements;
};

} // namespace Platform
