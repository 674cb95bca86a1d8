/*
 * Creates the picture tables and inserts pictures by handing the SQL work, as a callback, to
 * change_database, which does everything around it: it checks the path, settles a leftover
 * journal, copies the database, opens the copy and renames it over the original. The callback
 * works on a connection to the copy, so an error text from it ends the change before the original
 * is replaced. Errors travel up as optional texts, and an empty optional means success.
 */
#include "picture_db_writer.h"

#include "render/picture_database.h"
#include "render/sqlite_handles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>

namespace {

using Database = tarvelo::SqliteDatabase;
using Statement = tarvelo::SqliteStatement;
using tarvelo::sqlite_error;

std::optional<QString> prepare(sqlite3* db, const QByteArray& sql, Statement& statement)
{
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v2(db, sql.constData(), -1, &prepared, nullptr);
    // On an error SQLite sets the pointer to null, so the handle can take it over before the
    // status is looked at.
    statement.reset(prepared);
    if (status != SQLITE_OK)
        return sqlite_error(db);
    return std::nullopt;
}

// A journal left by an interrupted write of another program (or of an
// older tarvelo-picdb) is rolled back by SQLite on the first read with write
// access, before the database is copied.
std::optional<QString> roll_back_journal(const QString& path)
{
    // SQLite names a rollback journal after its database, so `pics.db` has `pics.db-journal`.
    // Without one there is no need to open the original for writing.
    if (!QFileInfo::exists(path + "-journal"))
        return std::nullopt;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Database db(opened);
    // Opening alone does not look at the journal; the first read does, which is why a query runs
    // whose result nobody uses. The handle is owned before this test because SQLite can return one
    // even from a failed open, and it carries the error message.
    if (status != SQLITE_OK ||
        sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        return QStringLiteral("%1: %2").arg(path, sqlite_error(db.get()));
    return std::nullopt;
}

using Change = std::function<std::optional<QString>(sqlite3*)>;

// Makes the change on a copy beside the database and renames the copy over
// it: a write killed half-way leaves the old database whole and no journal
// that a reader, opening it read only, could never roll back. The copy keeps
// its journal in memory; it is thrown away if anything fails.
std::optional<QString> change_database(const QString& path, bool create, const Change& change)
{
    const QFileInfo info(path);
    // Adding needs an existing database. Creating accepts one too, and then works on a copy of its
    // content.
    if (!info.exists() && !create)
        return QStringLiteral("%1: no such database").arg(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1: not a regular file").arg(path);
    // A link is followed, so the database it names is the one replaced.
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();

    // This has to precede the copy: the journal belongs to the original's name, so half-written
    // pages copied before the rollback could no longer be undone.
    if (info.exists())
        if (auto failed = roll_back_journal(target))
            return failed;

    // The copy sits in the target's folder so that the final rename stays within one file system.
    // The X's are replaced to make a unique name.
    QTemporaryFile copy(target + ".XXXXXX");
    if (!copy.open())
        return QStringLiteral("%1: %2").arg(copy.fileName(), copy.errorString());
    if (info.exists()) {
        QFile old(target);
        if (!old.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: %2").arg(path, old.errorString());
        // SQLite opens the copy by name, so bytes still in Qt's buffer must reach the file first.
        // Comparing with the old size catches a short read as well as a short write.
        if (copy.write(old.readAll()) != old.size() || !copy.flush())
            return QStringLiteral("%1: %2").arg(copy.fileName(), copy.errorString());
        // Temporary files are made private to their owner; the replaced database would otherwise
        // lose its permissions.
        copy.setPermissions(old.permissions());
    }

    // For a new database the copy is still an empty file, which SQLite accepts as a database
    // without tables.
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(copy.fileName()).constData(), &opened,
                                       SQLITE_OPEN_READWRITE, nullptr);
    Database db(opened);
    if (status != SQLITE_OK)
        return QStringLiteral("%1: %2").arg(path, sqlite_error(opened));
    if (sqlite3_exec(db.get(), "PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr) != SQLITE_OK)
        return QStringLiteral("%1: %2").arg(path, sqlite_error(db.get()));
    if (auto failed = change(db.get()))
        return QStringLiteral("%1: %2").arg(path, *failed);
    // Released first, so the handle does not close the connection a second time. SQLite refuses to
    // close while a statement is still open, so a change must have finalized its statements when
    // it returns.
    if (sqlite3_close(db.release()) != SQLITE_OK)
        return QStringLiteral("%1: could not close the new database").arg(path);
    // QFile::rename will not overwrite an existing file, which is the usual case here.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return QStringLiteral("%1: could not replace the database").arg(path);
    // The copy now lives under the target's name, so its temporary name needs no removal. On the
    // earlier returns auto-remove deletes the copy.
    copy.setAutoRemove(false);
    return std::nullopt;
}

}  // namespace

// The comparison is exact, letter case included: "LogoBank" is refused.
bool is_picture_table(const QString& table)
{
    return table == QLatin1String(tarvelo::logobank_table.data()) ||
           table == QLatin1String(tarvelo::fixpic_table.data());
}

std::optional<QString> create_picture_db(const QString& path)
{
    return change_database(path, true, [](sqlite3* db) -> std::optional<QString> {
        // With IF NOT EXISTS, running create on a finished database keeps its tables and their
        // rows.
        for (const std::string_view table : {tarvelo::logobank_table, tarvelo::fixpic_table}) {
            const std::string sql = "CREATE TABLE IF NOT EXISTS " + std::string(table) +
                                    " (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT NOT NULL, image BLOB NOT NULL)";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                return sqlite_error(db);
        }
        return std::nullopt;
    });
}

std::optional<QString> add_picture(const QString& path, const QString& table, const QString& title,
                                   const QByteArray& image)
{
    // SQL cannot bind a table name as a parameter, so the name is joined into the statement below;
    // this check limits it to the two known names.
    if (!is_picture_table(table))
        return QStringLiteral("unknown table \"%1\" (use logobank or fixpic)").arg(table);
    return change_database(path, false, [&](sqlite3* db) -> std::optional<QString> {
        Statement statement;
        if (auto failed = prepare(db, "INSERT INTO " + table.toLatin1() + " (Title, image) VALUES (?1, ?2)", statement))
            return failed;
        const QByteArray title_text = title.toUtf8();
        // The length is in UTF-8 bytes, not characters: a title of one "é" counts 2.
        sqlite3_bind_text(statement.get(), 1, title_text.constData(), static_cast<int>(title_text.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement.get(), 2, image.constData(), static_cast<int>(image.size()), SQLITE_TRANSIENT);
        // An INSERT yields no rows, so SQLITE_DONE is its one successful result.
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return sqlite_error(db);
        return std::nullopt;
    });
}
