// Reads pictures from the project's own SQLite databases, opened read only,
// with the title bound as a query parameter; lists their rows.
#include "render/picture_readers.h"
#include "render/sqlite_handles.h"

#include <QDir>
#include <QFile>

namespace tarvelo {
namespace {

// Once a database is open, the library is there.
const SqliteLibrary& sqlite()
{
    // Dereferenced unchecked: both reading functions below return early on a null library before
    // they reach a helper that calls this.
    return *sqlite_library();
}

// A write killed half-way leaves a journal that only a connection with write
// access can roll back; read only, SQLite just refuses.
QString read_error(sqlite3* db, const QString& path)
{
    // The extended code is needed because the primary one, SQLITE_READONLY, covers other refusals
    // as well. A null db skips the test and gets the fixed text of sqlite_error.
    if (db && sqlite().extended_errcode(db) == SQLITE_READONLY_ROLLBACK)
        return QStringLiteral("%1 was left half-changed by an interrupted write (its journal %2 is still there); "
                              "\"tarvelo-picdb create\" on it finishes the repair and keeps every picture")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(path + "-journal"));
    return sqlite_error(db);
}

QString text_argument(sqlite3_value* value)
{
    // The text is fetched before its length: value_text may convert the value, and value_bytes
    // must count the converted UTF-8. An SQL NULL gives a null pointer and 0 bytes, hence an empty
    // title.
    const auto* text = reinterpret_cast<const char*>(sqlite().value_text(value));
    return QString::fromUtf8(text, sqlite().value_bytes(value));
}

// title_matches(a, b): the comparison of titles_match, which SQLite's own
// NOCASE cannot do beyond ASCII letters.
void title_matches_function(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite().result_int(context, titles_match(text_argument(arguments[0]), text_argument(arguments[1])));
}

// Opened read only; on failure `db` still holds what SQLite gave, for its message.
bool open_read_only(const QString& path, SqliteDatabase& db)
{
    sqlite3* opened = nullptr;
    const int status = sqlite().open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the status is looked at, since SQLite usually hands back a handle even when
    // opening fails, and that one must be closed too.
    db.reset(opened);
    return status == SQLITE_OK;
}

}  // namespace

DbImageBytes read_sqlite_picture(const QString& path, const char* table_name, const QString& title)
{
    if (!sqlite_library())
        return {std::nullopt, QString::fromLatin1(sqlite_library_missing)};
    SqliteDatabase db;
    if (!open_read_only(path, db))
        return {std::nullopt, read_error(db.get(), path)};
    // Must come before prepare_v2, which looks up the functions a query names on this connection.
    sqlite().create_function(db.get(), "title_matches", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             title_matches_function, nullptr, nullptr);

    // A parameter cannot stand for a table name, so table_name is joined in as SQL text and must
    // be a valid identifier.
    const QByteArray query = QByteArray("SELECT * FROM ") + table_name + " WHERE title_matches(Title, ?1)";
    sqlite3_stmt* prepared = nullptr;
    if (sqlite().prepare_v2(db.get(), query.constData(), -1, &prepared, nullptr) != SQLITE_OK)
        return {std::nullopt, read_error(db.get(), path)};
    // Declared after db and so destroyed first: sqlite3_close refuses to close a connection that
    // still has unfinalized statements.
    SqliteStatement statement(prepared);
    const QByteArray title_text = title.toUtf8();
    sqlite().bind_text(statement.get(), 1, title_text.constData(), static_cast<int>(title_text.size()),
                       SQLITE_TRANSIENT);

    int image_column = -1;
    // Matches without regard to ASCII case, so a column named Image is found too; the first match
    // wins.
    for (int i = 0; i < sqlite().column_count(statement.get()) && image_column < 0; ++i)
        if (qstricmp(sqlite().column_name(statement.get(), i), "image") == 0)
            image_column = i;
    if (image_column < 0)
        return {std::nullopt, QStringLiteral("no such column: image")};

    // Stepped once only: when several titles match, the first row SQLite comes to is returned.
    switch (sqlite().step(statement.get())) {
    case SQLITE_ROW: {
        // SQLite's blob pointer dies with the statement, so QByteArray copies the bytes before the
        // return. A NULL or empty image gives an empty array, not an error.
        const auto* blob = static_cast<const char*>(sqlite().column_blob(statement.get(), image_column));
        return {QByteArray(blob, sqlite().column_bytes(statement.get(), image_column)), QString()};
    }
    case SQLITE_DONE:
        return {std::nullopt, QString::fromLatin1(no_record_data)};
    default:
        return {std::nullopt, read_error(db.get(), path)};
    }
}

DbPictureRows list_sqlite_pictures(const QString& path, const char* table_name)
{
    if (!sqlite_library())
        return {std::nullopt, QStringLiteral("%1: %2").arg(path, QString::fromLatin1(sqlite_library_missing))};
    SqliteDatabase db;
    if (!open_read_only(path, db))
        return {std::nullopt, QStringLiteral("%1: %2").arg(path, read_error(db.get(), path))};
    // SQLite does the counting, so no picture is copied out. A NULL image has a NULL length, which
    // column_int64 reads as 0.
    const QByteArray query = QByteArray("SELECT Title, length(image) FROM ") + table_name;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite().prepare_v2(db.get(), query.constData(), -1, &prepared, nullptr) != SQLITE_OK)
        return {std::nullopt, read_error(db.get(), path)};
    SqliteStatement statement(prepared);
    QList<DbPictureRow> rows;
    int status;
    while ((status = sqlite().step(statement.get())) == SQLITE_ROW) {
        const auto* title = reinterpret_cast<const char*>(sqlite().column_text(statement.get(), 0));
        rows.append({QString::fromUtf8(title, sqlite().column_bytes(statement.get(), 0)),
                     sqlite().column_int64(statement.get(), 1)});
    }
    // The loop ends on errors as well as on the last row; after an error the rows gathered so far
    // are dropped, so a partial list is not taken for a full one.
    if (status != SQLITE_DONE)
        return {std::nullopt, read_error(db.get(), path)};
    return {std::move(rows), QString()};
}

}  // namespace tarvelo
