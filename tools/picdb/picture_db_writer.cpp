#include "picture_db_writer.h"

#include "render/picture_database.h"
#include "render/sqlite_handles.h"

#include <QFile>

namespace {

using Database = tarvelo::SqliteDatabase;
using Statement = tarvelo::SqliteStatement;
using tarvelo::sqlite_error;

std::optional<QString> open(const QString& path, int flags, Database& db)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, flags, nullptr);
    db.reset(opened);
    if (status != SQLITE_OK)
        return QStringLiteral("%1: %2").arg(path, sqlite_error(opened));
    return std::nullopt;
}

std::optional<QString> prepare(sqlite3* db, const QByteArray& sql, Statement& statement)
{
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v2(db, sql.constData(), -1, &prepared, nullptr);
    statement.reset(prepared);
    if (status != SQLITE_OK)
        return sqlite_error(db);
    return std::nullopt;
}

}  // namespace

bool is_picture_table(const QString& table)
{
    return table == QLatin1String(tarvelo::logobank_table.data()) ||
           table == QLatin1String(tarvelo::fixpic_table.data());
}

std::optional<QString> create_picture_db(const QString& path)
{
    Database db;
    if (auto failed = open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db))
        return failed;
    for (const std::string_view table : {tarvelo::logobank_table, tarvelo::fixpic_table}) {
        const std::string sql = "CREATE TABLE IF NOT EXISTS " + std::string(table) +
                                " (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT NOT NULL, image BLOB NOT NULL)";
        if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return sqlite_error(db.get());
    }
    return std::nullopt;
}

std::optional<QString> add_picture(const QString& path, const QString& table, const QString& title,
                                   const QByteArray& image)
{
    if (!is_picture_table(table))
        return QStringLiteral("unknown table \"%1\" (use logobank or fixpic)").arg(table);
    Database db;
    if (auto failed = open(path, SQLITE_OPEN_READWRITE, db))
        return failed;
    Statement statement;
    if (auto failed = prepare(db.get(), "INSERT INTO " + table.toLatin1() + " (Title, image) VALUES (?1, ?2)",
                              statement))
        return failed;
    const QByteArray title_text = title.toUtf8();
    sqlite3_bind_text(statement.get(), 1, title_text.constData(), static_cast<int>(title_text.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_blob(statement.get(), 2, image.constData(), static_cast<int>(image.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        return sqlite_error(db.get());
    return std::nullopt;
}
