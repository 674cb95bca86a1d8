/*
 * Fetches pictures by title from one of two known tables in a database in the program folder,
 * which is either an Access or an SQLite file. load_db_image takes a picture from the decoded
 * cache or else reads its bytes, strips any OLE wrapping, decodes them and keeps the result; in
 * both cases the picture ends up in the host's pickoteret. Failures travel back as error texts.
 * Separately, the last two functions build the database password from digits in the edition
 * settings.
 */
#include "render/picture_database.h"

#include "imaging/image_component.h"
#include "model/picture_cache.h"
#include "render/picture_readers.h"
#include "render/pictures.h"
#include "render/sqlite_library.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cstring>

namespace tarvelo {
namespace {

// The title is compared without regard to case, and every title but the one named here gets the
// second name. The same name also selects the password setting.
QString database_base_name(const QString& application_title)
{
    return application_title.toLower() == "tarvelo" ? QStringLiteral("trvdb") : QStringLiteral("lmdb");
}

bool starts_with_at(const QByteArray& bytes, qsizetype at, const char* signature, qsizetype length)
{
    // The length is passed in because some signatures contain a zero byte. Checking the bounds
    // first makes a signature cut off by the end of the data a plain mismatch.
    return at + length <= bytes.size() && std::memcmp(bytes.constData() + at, signature, length) == 0;
}

// Reads from the highest byte down, so 36 01 00 00 (hex) gives 0x136, or 310. The caller must make
// sure that four bytes exist at `at`.
uint32_t little_endian_32(const QByteArray& bytes, qsizetype at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A picture file's signature at `at`. A bitmap's two letters are common in
// text, so its header must also give a plausible size and zero reserved bytes.
bool picture_starts_at(const QByteArray& bytes, qsizetype at)
{
    if (starts_with_at(bytes, at, "\x89PNG\r\n\x1a\n", 8) || starts_with_at(bytes, at, "\xFF\xD8\xFF", 3) ||
        starts_with_at(bytes, at, "GIF87a", 6) || starts_with_at(bytes, at, "GIF89a", 6) ||
        starts_with_at(bytes, at, "II*\0", 4) || starts_with_at(bytes, at, "MM\0*", 4))
        return true;
    // The length check also covers the header fields read below, up to byte 9.
    if (!starts_with_at(bytes, at, "BM", 2) || at + 14 > bytes.size())
        return false;
    const uint32_t size = little_endian_32(bytes, at + 2);
    return size >= 26 && static_cast<qsizetype>(size) <= bytes.size() - at && little_endian_32(bytes, at + 6) == 0;
}

// The table name cannot be a query parameter, so only the two known names pass.
const char* picture_table_name(std::string_view table)
{
    // Returns null for an unknown table, which unusable_database turns into an error before any
    // reader gets the name.
    return table == logobank_table ? logobank_table.data() : table == fixpic_table ? fixpic_table.data() : nullptr;
}

// An empty result means that reading may go ahead.
std::optional<QString> unusable_database(const QString& path, std::string_view table, const char* table_name)
{
    if (!table_name)
        return QStringLiteral("Unknown picture table \"%1\"").arg(QString::fromUtf8(table));
    if (!QFileInfo(path).isFile())
        return QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

bool is_access_file(const QString& path)
{
    // Only the suffix decides; the file's content is not looked at.
    return QFileInfo(path).suffix().toLower() == "mdb";
}

}  // namespace

bool titles_match(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

DbImageBytes read_db_image_bytes(const QString& database_path, std::string_view table, const QString& title)
{
    const char* table_name = picture_table_name(table);
    if (const std::optional<QString> unusable = unusable_database(database_path, table, table_name))
        return {std::nullopt, *unusable};
    if (is_access_file(database_path))
        return read_access_picture(database_path, table_name, title);
    return read_sqlite_picture(database_path, table_name, title);
}

DbPictureRows list_db_pictures(const QString& database_path, std::string_view table)
{
    const char* table_name = picture_table_name(table);
    if (const std::optional<QString> unusable = unusable_database(database_path, table, table_name))
        return {std::nullopt, *unusable};
    if (is_access_file(database_path))
        return list_access_pictures(database_path, table_name);
    return list_sqlite_pictures(database_path, table_name);
}

// Calls for the SQLite library ahead of the first read. The result is dropped, so a failure is not
// reported from here.
void prepare_picture_database(const QString& database_path)
{
    if (!is_access_file(database_path))
        (void)sqlite_library();
}

QString picture_database_path(const QString& program_folder, const QString& application_title)
{
    const QString base = QDir(program_folder).filePath(database_base_name(application_title));
    const QString access = base + ".mdb";
    // The Access file wins when both exist. The SQLite path is returned unchecked; if that file is
    // missing, the read reports it.
    return QFileInfo::exists(access) ? access : base + ".sqlite";
}

QByteArray embedded_picture(const QByteArray& value)
{
    // An OLE object header starts with the signature 0x1C15.
    if (!value.startsWith("\x15\x1c"))
        return value;
    // Scanning starts behind the two signature bytes and stops at the first picture found.
    for (qsizetype at = 2; at < value.size(); ++at) {
        if (!picture_starts_at(value, at))
            continue;
        // A package gives the length of the file it holds just before it.
        const qsizetype length = at >= 6 ? little_endian_32(value, at - 4) : 0;
        // A length of zero or one running past the end is not believed, and everything from the
        // picture's start is returned.
        return length > 0 && length <= value.size() - at ? value.mid(at, length) : value.mid(at);
    }
    // With no picture recognised, the value goes back whole and the decoder has to judge it.
    return value;
}

std::optional<RecordError> load_db_image(CoverHost& host, PictureCache& decoded, std::string_view table,
                                         const QString& title)
{
    const QString path = picture_database_path(host.program_folder(), host.application_title());
    // The file's identity is in the key, so pictures from a replaced database are read anew.
    // Folding the title's case lets spellings that differ only in case share an entry, in line
    // with titles_match.
    const QString key = file_identity(path) + QChar(0) + QString::fromLatin1(table.data(), qsizetype(table.size())) +
                        QChar(0) + title.toCaseFolded();
    if (const QImage* kept = decoded.find(key)) {
        host.set_pickoteret(*kept);
        return std::nullopt;
    }
    // From here on, any failure returns before the host or the cache is touched, so the previous
    // pickoteret stays.
    const DbImageBytes found = read_db_image_bytes(path, table, title);
    if (!found.bytes)
        return RecordError{found.error};
    // One-bit artwork stays so until a drawing needs its 32-bit pixels.
    QImage picture;
    if (auto failed = ImageComponent(max_cover_picture_pixels).ReadPicture(embedded_picture(*found.bytes), picture))
        return RecordError{failed->description};
    // Decoding can report no error and still leave no picture, so this is checked separately.
    if (picture.isNull())
        return RecordError{QStringLiteral("The picture of \"%1\" is empty").arg(title)};
    host.set_pickoteret(decoded.put(key, std::move(picture)));
    return std::nullopt;
}

// Each character is stored as a count digit followed by that many digits, which give its code plus
// the offset. With offset 5, "270" reads as two digits, 70, hence code 65, the letter A. Malformed
// input gives no result at all rather than a partial one, while empty input gives an empty string.
std::optional<QString> unscramble_digits(std::string_view digits, int offset)
{
    QString result;
    size_t at = 0;
    while (at < digits.size()) {
        const char count_digit = digits[at++];
        if (count_digit < '1' || count_digit > '9')
            return std::nullopt;
        const size_t count = static_cast<size_t>(count_digit - '0');
        if (at + count > digits.size())
            return std::nullopt;
        // At most nine digits are read, so the number fits an int.
        int number = 0;
        for (size_t i = 0; i < count; ++i, ++at) {
            if (digits[at] < '0' || digits[at] > '9')
                return std::nullopt;
            number = number * 10 + (digits[at] - '0');
        }
        const int code = number - offset;
        if (code < 1 || code > 255)
            return std::nullopt;
        result.append(QChar(code));
    }
    return result;
}

// The digits' setting is named after the database, for example trvdb_password_digits, while the
// offset is shared by both. Nothing is returned if the digits are missing or the offset is not a
// number.
std::optional<QString> picture_database_password(const EditionSettings& edition, const QString& application_title)
{
    const QString digits = edition.value(database_base_name(application_title) + "_password_digits");
    bool offset_ok = false;
    const int offset = edition.value("password_digit_offset").toInt(&offset_ok);
    if (digits.isEmpty() || !offset_ok)
        return std::nullopt;
    return unscramble_digits(digits.toStdString(), offset);
}

}  // namespace tarvelo
