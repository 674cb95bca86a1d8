// Reads pictures from Access files with mdbtools' libmdb, which opens them read only.
#include "render/picture_readers.h"

#include <QFile>
#include <cstdlib>
#include <memory>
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

}  // namespace

DbImageBytes read_access_picture(const QString& path, const char* table_name, const QString& title)
{
    std::unique_ptr<MdbHandle, CloseDatabase> mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    // A file that is not an Access database may still give a handle, but no catalogue.
    if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE))
        return failure(QStringLiteral("Unrecognized database format '%1'.").arg(path));
    std::unique_ptr<MdbTableDef, FreeTable> table(
        mdb_read_table_by_name(mdb.get(), const_cast<gchar*>(table_name), MDB_TABLE));
    if (!table || !mdb_read_columns(table.get()))
        return failure(QStringLiteral("Could not find table '%1'.").arg(table_name));
    const int title_number = column_number(table.get(), "Title");
    const int image_number = column_number(table.get(), "image");
    if (title_number == 0 || image_number == 0)
        return failure(QStringLiteral("Could not find column '%1' in table '%2'.")
                           .arg(title_number == 0 ? "Title" : "image", table_name));
    auto* image_column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, image_number - 1));

    // libmdb writes up to bind_size bytes into every bound buffer, and reuses
    // the image buffer for the chunks of the OLE value.
    std::vector<char> title_buffer(mdb->bind_size + 1);
    std::vector<char> image_buffer(mdb->bind_size);
    int title_length = 0;
    int image_length = 0;
    mdb_rewind_table(table.get());
    mdb_bind_column(table.get(), title_number, title_buffer.data(), &title_length);
    mdb_bind_column(table.get(), image_number, image_buffer.data(), &image_length);

    while (mdb_fetch_row(table.get())) {
        const QString row_title = QString::fromUtf8(title_buffer.data(), qstrnlen(title_buffer.data(), title_length));
        if (!titles_match(row_title, title))
            continue;
        if (image_column->cur_value_len == 0)
            return failure(QStringLiteral("The picture of '%1' is empty.").arg(title));
        const size_t expected = static_cast<size_t>(mdb_get_int32(image_buffer.data(), 0)) & 0x3fffffffu;
        size_t size = 0;
        std::unique_ptr<void, FreeBuffer> value(mdb_ole_read_full(mdb.get(), image_column, &size));
        if (!value || size != expected)
            return failure(QStringLiteral("The picture of '%1' could not be read whole.").arg(title));
        return {QByteArray(static_cast<const char*>(value.get()), static_cast<qsizetype>(size)), QString()};
    }
    return failure(no_record_data);
}

}  // namespace tarvelo
