#include "platform/SqlConnection.h"

#include "platform/FileError.h"
#include "platform/Format.h"

#include <QStringList>

namespace Platform {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

QString Declaration(const SqlColumn& column)
{
    return Format("\"{0}\" {1}", column.name, column.definition);
}

} // namespace

qint64 SqlRow::Integer(int column) const
{
    return sqlite3_column_int64(mStatement, column);
}

QString SqlRow::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(mStatement, column)) : QString();
}

SqlConnection::SqlConnection(const QString& path)
{
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(NativePath(path).constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    mHandle.reset(handle);
    Check(result);
    Check(sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS));
    // Before the journal mode, whose change would write to a damaged file.
    CheckIntegrity();
    Execute("PRAGMA journal_mode=WAL");
    // With WAL this survives any crash of the program, and a power cut only takes back the latest commits.
    Execute("PRAGMA synchronous=NORMAL");
}

int SqlConnection::Execute(const QString& sql, const QList<SqlValue>& parameters)
{
    Query(sql, parameters, [](SqlRow) {});
    return sqlite3_changes(mHandle.get());
}

void SqlConnection::Query(const QString& sql, const QList<SqlValue>& parameters,
                          const std::function<void(SqlRow)>& visit)
{
    const CHandle<sqlite3_stmt, sqlite3_reset> statement(Prepare(sql));
    for (int i = 0; i < parameters.size(); ++i)
        Bind(statement.get(), i + 1, parameters[i]);

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        visit(SqlRow(statement.get()));
    Check(result);
}

qint64 SqlConnection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(mHandle.get());
}

void SqlConnection::InTransaction(const std::function<void()>& work)
{
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Unchecked: after some failures SQLite has already rolled back.
        sqlite3_exec(mHandle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlConnection::EnsureTable(const QString& table, const QList<SqlColumn>& columns)
{
    QStringList declarations;
    for (const SqlColumn& column : columns)
        declarations.append(Declaration(column));
    Execute(Format("CREATE TABLE IF NOT EXISTS \"{0}\" ({1})", table, declarations.join(", ")));

    QStringList present;
    Query("SELECT name FROM pragma_table_info(?)", {table}, [&](SqlRow row) { present.append(row.Text(0)); });
    for (const SqlColumn& column : columns) {
        if (!present.contains(column.name, Qt::CaseInsensitive))
            Execute(Format("ALTER TABLE \"{0}\" ADD COLUMN {1}", table, Declaration(column)));
    }
}

sqlite3_stmt* SqlConnection::Prepare(const QString& sql)
{
    auto& cached = mStatements[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(mHandle.get(), sql.toUtf8().constData(), -1, &statement, nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void SqlConnection::Bind(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (const auto* number = std::get_if<qint64>(&value)) {
        Check(sqlite3_bind_int64(statement, index, *number));
    } else if (const auto* text = std::get_if<QString>(&value); text && !text->isNull()) {
        const QByteArray bytes = text->toUtf8();
        Check(sqlite3_bind_text64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    } else {
        Check(sqlite3_bind_null(statement, index));
    }
}

void SqlConnection::CheckIntegrity()
{
    QStringList faults;
    Query("PRAGMA quick_check", {}, [&](SqlRow row) { faults.append(row.Text(0)); });
    if (faults != QStringList{"ok"})
        Fail(SQLITE_CORRUPT, "The database is damaged: " + faults.join('\n').toStdString());
}

void SqlConnection::Check(int result)
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        Fail(result & 0xff, sqlite3_errmsg(mHandle.get()));
}

void SqlConnection::Fail(int code, const std::string& message)
{
    const DatabaseError failure(message, code);
    // Closing would checkpoint the journal into a damaged file, which is to be kept as it was found.
    if (failure.IsDamage())
        sqlite3_db_config(mHandle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw failure;
}

} // namespace Platform
