#pragma once
// The picture databases beside the program: mastheads (`logobank`) and fixed
// artwork (`fixpic`), one database per edition, read only. An Access file
// (.mdb) is read when present, else an SQLite file of the same base name.
#include "model/edition_settings.h"
#include "render/cover_host.h"
#include "render/render_context.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <string_view>

namespace tarvelo {

inline constexpr const char* no_record_data = "No record data";
inline constexpr std::string_view logobank_table = "logobank";
inline constexpr std::string_view fixpic_table = "fixpic";

// Titles match as Access compares text: letter case is ignored.
bool titles_match(const QString& a, const QString& b);

struct DbImageBytes {
    std::optional<QByteArray> bytes;  // empty: `error` says why
    QString error;
};

// The `image` of the first row of `table` whose `Title` matches `title`.
// `table` must be one of the two picture tables.
DbImageBytes read_db_image_bytes(const QString& database_path, std::string_view table, const QString& title);

struct DbPictureRow {
    QString title;
    qsizetype bytes = 0;  // the stored value's size
};

struct DbPictureRows {
    std::optional<QList<DbPictureRow>> rows;  // empty: `error` says why
    QString error;
};

// Every row of `table`, in the order the database gives them; read from an
// Access or an SQLite file as read_db_image_bytes reads it.
DbPictureRows list_db_pictures(const QString& database_path, std::string_view table);

// The database of the edition: "trvdb" for the title "Tarvelo" (any letter
// case), "lmdb" for any other; the .mdb file when it exists, else the .sqlite.
QString picture_database_path(const QString& program_folder, const QString& application_title);

// Loads what the first read of the database would otherwise wait for
// (SQLite's library), so it can be done ahead on another thread; an Access
// file needs nothing.
void prepare_picture_database(const QString& database_path);

// A value stored through Access's own interface wraps the picture in an OLE
// object header; this finds the picture inside. Plain picture bytes come back
// unchanged.
QByteArray embedded_picture(const QByteArray& value);

// Fetches the picture into the host's Pickoteret. The databases are read-only
// content, so a picture once decoded is kept in `decoded` while its database
// file stays the same. On failure Pickoteret keeps its picture and the error
// carries the reason ("No record data" for no row).
std::optional<RecordError> load_db_image(CoverHost& host, PictureCache& decoded, std::string_view table,
                                         const QString& title);

// Each group is one digit k, then k digits of a number; the number less
// `offset` is the code of one Latin-1 character. Empty for malformed input.
std::optional<QString> unscramble_digits(std::string_view digits, int offset);

// The edition's database password, built from its encoded digits in the
// edition settings; empty when the settings lack them.
std::optional<QString> picture_database_password(const EditionSettings& edition, const QString& application_title);

}  // namespace tarvelo
