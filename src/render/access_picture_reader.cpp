// Reads pictures from Access files with mdbtools' libmdb, which opens them read only.
#include "render/picture_readers.h"

#include "render/isolated_call.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include <glib.h>  // before mdbtools.h, which uses glib's types without including it
#include <mdbtools.h>

namespace tarvelo {
namespace {

struct CloseDatabase {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct FreeTable {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
struct FreeBuffer {
    void operator()(void* buffer) const { std::free(buffer); }
};

DbImageBytes failure(const QString& description)
{
    return {std::nullopt, description};
}

// The 1-based number of the column named `name` (letter case ignored), 0 when absent.
int column_number(MdbTableDef* table, const char* name)
{
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        if (QString::fromUtf8(column->name).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// One picture table opened for reading row by row, with its Title and image
// columns bound. libmdb keeps the addresses of the bound buffers and lengths,
// so the object never moves.
class AccessPictureTable {
public:
    AccessPictureTable() = default;
    AccessPictureTable(const AccessPictureTable&) = delete;
    AccessPictureTable& operator=(const AccessPictureTable&) = delete;

    // Why the table cannot be read, if it cannot.
    std::optional<QString> open(const QString& path, const char* table_name)
    {
        mdb_.reset(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
        // A file that is not an Access database may still give a handle, but no catalogue.
        if (!mdb_ || !mdb_read_catalog(mdb_.get(), MDB_TABLE))
            return QStringLiteral("Unrecognized database format '%1'.").arg(path);
        table_.reset(mdb_read_table_by_name(mdb_.get(), const_cast<gchar*>(table_name), MDB_TABLE));
        if (!table_ || !mdb_read_columns(table_.get()))
            return QStringLiteral("Could not find table '%1'.").arg(table_name);
        const int title_number = column_number(table_.get(), "Title");
        const int image_number = column_number(table_.get(), "image");
        if (title_number == 0 || image_number == 0)
            return QStringLiteral("Could not find column '%1' in table '%2'.")
                .arg(title_number == 0 ? "Title" : "image", table_name);
        image_column_ = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, image_number - 1));

        // libmdb writes up to bind_size bytes into every bound buffer, and
        // reuses the image buffer for the chunks of the OLE value.
        title_buffer_.assign(mdb_->bind_size + 1, '\0');
        image_buffer_.assign(mdb_->bind_size, '\0');
        mdb_rewind_table(table_.get());
        mdb_bind_column(table_.get(), title_number, title_buffer_.data(), &title_length_);
        mdb_bind_column(table_.get(), image_number, image_buffer_.data(), &image_length_);
        return std::nullopt;
    }

    bool next_row() { return mdb_fetch_row(table_.get()); }

    QString title() const
    {
        return QString::fromUtf8(title_buffer_.data(), qstrnlen(title_buffer_.data(), title_length_));
    }

    // The size the value's header gives; 0 for an empty value.
    size_t value_size() const
    {
        if (image_column_->cur_value_len == 0)
            return 0;
        return static_cast<size_t>(mdb_get_int32(const_cast<char*>(image_buffer_.data()), 0)) & 0x3fffffffu;
    }

    // The whole value, when it reads back at the size its header gives.
    std::optional<QByteArray> read_value()
    {
        const size_t expected = value_size();
        size_t size = 0;
        std::unique_ptr<void, FreeBuffer> value(mdb_ole_read_full(mdb_.get(), image_column_, &size));
        if (!value || size != expected)
            return std::nullopt;
        return QByteArray(static_cast<const char*>(value.get()), static_cast<qsizetype>(size));
    }

private:
    std::unique_ptr<MdbHandle, CloseDatabase> mdb_;
    std::unique_ptr<MdbTableDef, FreeTable> table_;
    MdbColumn* image_column_ = nullptr;
    std::vector<char> title_buffer_;
    std::vector<char> image_buffer_;
    int title_length_ = 0;
    int image_length_ = 0;
};

DbImageBytes read_picture_here(const QString& path, const char* table_name, const QString& title)
{
    AccessPictureTable table;
    if (const std::optional<QString> unreadable = table.open(path, table_name))
        return failure(*unreadable);
    while (table.next_row()) {
        if (!titles_match(table.title(), title))
            continue;
        if (table.value_size() == 0)
            return failure(QStringLiteral("The picture of '%1' is empty.").arg(title));
        std::optional<QByteArray> value = table.read_value();
        if (!value)
            return failure(QStringLiteral("The picture of '%1' could not be read whole.").arg(title));
        return {std::move(value), QString()};
    }
    return failure(no_record_data);
}

DbPictureRows list_pictures_here(const QString& path, const char* table_name)
{
    AccessPictureTable table;
    if (const std::optional<QString> unreadable = table.open(path, table_name))
        return {std::nullopt, *unreadable};
    QList<DbPictureRow> rows;
    while (table.next_row())
        rows.append({table.title(), static_cast<qsizetype>(table.value_size())});
    return {std::move(rows), QString()};
}

// One row of a table read whole: the value as read_value gives it.
struct AccessRow {
    QString title;
    qsizetype size = 0;  // as the value's header gives it
    std::optional<QByteArray> value;  // none when empty or not read whole
};

// A table read whole, or why it cannot be read.
struct AccessTable {
    std::optional<QList<AccessRow>> rows;
    QString error;
};

AccessTable read_table_here(const QString& path, const char* table_name)
{
    AccessPictureTable table;
    if (const std::optional<QString> unreadable = table.open(path, table_name))
        return {std::nullopt, *unreadable};
    QList<AccessRow> rows;
    while (table.next_row()) {
        AccessRow row{table.title(), static_cast<qsizetype>(table.value_size()), std::nullopt};
        if (row.size > 0)
            row.value = table.read_value();
        rows.append(std::move(row));
    }
    return {std::move(rows), QString()};
}

// The answers read_picture_here and list_pictures_here give, from a table read whole.
DbImageBytes picture_in(const AccessTable& table, const QString& title)
{
    if (!table.rows)
        return failure(table.error);
    for (const AccessRow& row : *table.rows) {
        if (!titles_match(row.title, title))
            continue;
        if (row.size == 0)
            return failure(QStringLiteral("The picture of '%1' is empty.").arg(title));
        if (!row.value)
            return failure(QStringLiteral("The picture of '%1' could not be read whole.").arg(title));
        return {row.value, QString()};
    }
    return failure(no_record_data);
}

DbPictureRows rows_of(const AccessTable& table)
{
    if (!table.rows)
        return {std::nullopt, table.error};
    QList<DbPictureRow> rows;
    for (const AccessRow& row : *table.rows)
        rows.append({row.title, row.size});
    return {std::move(rows), QString()};
}

// libmdb can crash or loop forever on a damaged file, so it reads in a
// child process; the answer comes back through a pipe.
constexpr int access_timeout_ms = 30000;

QString damaged(const QString& path)
{
    return QStringLiteral("The Access database '%1' is damaged and could not be read.").arg(path);
}

QByteArray encoded(const DbImageBytes& found)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << found.bytes.has_value() << found.bytes.value_or(QByteArray()) << found.error;
    return bytes;
}

QByteArray encoded(const DbPictureRows& found)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << found.rows.has_value() << found.error << qsizetype(found.rows ? found.rows->size() : 0);
    for (const DbPictureRow& row : found.rows.value_or(QList<DbPictureRow>()))
        stream << row.title << row.bytes;
    return bytes;
}

QByteArray encoded(const AccessTable& found)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << found.rows.has_value() << found.error << qsizetype(found.rows ? found.rows->size() : 0);
    for (const AccessRow& row : found.rows.value_or(QList<AccessRow>()))
        stream << row.title << row.size << row.value.has_value() << row.value.value_or(QByteArray());
    return bytes;
}

// The table as the child read it; none when the child failed or its answer is cut short.
std::optional<AccessTable> read_table_isolated(const QString& path, const char* table_name)
{
    const std::optional<QByteArray> reply =
        run_isolated([&] { return encoded(read_table_here(path, table_name)); }, access_timeout_ms);
    if (!reply)
        return std::nullopt;
    QDataStream stream(*reply);
    bool found = false;
    qsizetype count = 0;
    AccessTable table;
    stream >> found >> table.error >> count;
    if (found) {
        table.rows.emplace();
        for (qsizetype i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            AccessRow row;
            bool has_value = false;
            QByteArray value;
            stream >> row.title >> row.size >> has_value >> value;
            if (has_value)
                row.value = std::move(value);
            table.rows->append(std::move(row));
        }
    }
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return table;
}

// A file as it is now on disk: an edited or replaced file is another.
QString file_state(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1 %2 %3.%4 %5.%6")
        .arg(status.st_ino)
        .arg(status.st_size)
        .arg(status.st_mtim.tv_sec)
        .arg(status.st_mtim.tv_nsec)
        .arg(status.st_ctim.tv_sec)
        .arg(status.st_ctim.tv_nsec);
}

// Each read through a child costs a process and an open of the file, some
// milliseconds; a cover reads several pictures. So a table is read whole
// once and kept while its file stays as it is: tables of files up to
// `max_file_bytes` (picture databases are far smaller). A table the child
// cannot read whole, as on a damaged file, is read picture by picture.
class KeptTables {
public:
    static constexpr qint64 max_file_bytes = 32 << 20;

    // The table read whole, or none when it is read picture by picture.
    std::optional<AccessTable> table(const QString& path, const char* table_name)
    {
        if (QFileInfo(path).size() > max_file_bytes)
            return std::nullopt;
        const QString state = file_state(path);
        // Held while the child reads, so two threads do not read the same table twice.
        const std::lock_guard lock(mutex_);
        Kept& kept = kept_[path + QChar(0) + QString::fromLatin1(table_name)];
        if (kept.state != state || state.isEmpty()) {
            kept.state = state;
            kept.table = read_table_isolated(path, table_name);
        }
        return kept.table;
    }

private:
    struct Kept {
        QString state;
        std::optional<AccessTable> table;
    };
    std::mutex mutex_;
    std::map<QString, Kept> kept_;
};

KeptTables& kept_tables()
{
    static KeptTables tables;
    return tables;
}

}  // namespace

DbImageBytes read_access_picture(const QString& path, const char* table_name, const QString& title)
{
    if (const std::optional<AccessTable> table = kept_tables().table(path, table_name))
        return picture_in(*table, title);
    const std::optional<QByteArray> reply =
        run_isolated([&] { return encoded(read_picture_here(path, table_name, title)); }, access_timeout_ms);
    if (!reply)
        return failure(damaged(path));
    QDataStream stream(*reply);
    bool found = false;
    QByteArray bytes;
    DbImageBytes result;
    stream >> found >> bytes >> result.error;
    if (found)
        result.bytes = std::move(bytes);
    return result;
}

DbPictureRows list_access_pictures(const QString& path, const char* table_name)
{
    if (const std::optional<AccessTable> table = kept_tables().table(path, table_name))
        return rows_of(*table);
    const std::optional<QByteArray> reply =
        run_isolated([&] { return encoded(list_pictures_here(path, table_name)); }, access_timeout_ms);
    if (!reply)
        return {std::nullopt, damaged(path)};
    QDataStream stream(*reply);
    bool found = false;
    qsizetype count = 0;
    DbPictureRows result;
    stream >> found >> result.error >> count;
    if (found) {
        result.rows.emplace();
        for (qsizetype i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            DbPictureRow row;
            stream >> row.title >> row.bytes;
            result.rows->append(row);
        }
    }
    return result;
}

}  // namespace tarvelo
