// Picture database files, read as the renderer reads them: a masthead and a
// fixed picture by title, their bytes decoded.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "imaging/image_component.h"
#include "render/picture_database.h"
#include "render/pictures.h"

namespace tarvelo::fuzz {
namespace {

int read_database(const QString& path)
{
    for (const auto& [table, title] : {std::pair{logobank_table, QStringLiteral("Daily Planet")},
                                       std::pair{fixpic_table, QStringLiteral("star")}}) {
        const DbImageBytes found = read_db_image_bytes(path, table, title);
        if (!found.bytes)
            continue;
        ImageComponent image(max_cover_picture_pixels);
        (void)image.LoadBytes(embedded_picture(*found.bytes));
    }
    return 0;
}

}  // namespace

int sqlite_target(const uint8_t* data, size_t size)
{
    return read_database(input_file("trvdb.sqlite", data, size));
}

int access_target(const uint8_t* data, size_t size)
{
    return read_database(input_file("trvdb.mdb", data, size));
}

}  // namespace tarvelo::fuzz
