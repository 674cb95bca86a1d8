/*
 * Loads SQLite at the first call of sqlite_library and hands out one table of its function
 * pointers. Callers get either the whole table or null, so one null check before a database is
 * opened covers the calls that follow.
 */
#include "render/sqlite_library.h"

#include "model/late_library.h"

#include <optional>

namespace tarvelo {

const SqliteLibrary* sqlite_library()
{
    // The initialiser of a static runs once, even when several threads arrive together. A failure
    // is kept too: later calls get null without another try at loading.
    static const std::optional<SqliteLibrary> functions = []() -> std::optional<SqliteLibrary> {
        LateLibrary library("sqlite3", 0);
        SqliteLibrary bound{};
        library.bind(bound.open_v2, "sqlite3_open_v2");
        library.bind(bound.close, "sqlite3_close");
        library.bind(bound.errmsg, "sqlite3_errmsg");
        library.bind(bound.extended_errcode, "sqlite3_extended_errcode");
        library.bind(bound.create_function, "sqlite3_create_function");
        library.bind(bound.value_text, "sqlite3_value_text");
        library.bind(bound.value_bytes, "sqlite3_value_bytes");
        library.bind(bound.result_int, "sqlite3_result_int");
        library.bind(bound.prepare_v2, "sqlite3_prepare_v2");
        library.bind(bound.finalize, "sqlite3_finalize");
        library.bind(bound.bind_text, "sqlite3_bind_text");
        library.bind(bound.step, "sqlite3_step");
        library.bind(bound.column_count, "sqlite3_column_count");
        library.bind(bound.column_name, "sqlite3_column_name");
        library.bind(bound.column_blob, "sqlite3_column_blob");
        library.bind(bound.column_bytes, "sqlite3_column_bytes");
        library.bind(bound.column_text, "sqlite3_column_text");
        library.bind(bound.column_int64, "sqlite3_column_int64");
        if (!library.complete())
            return std::nullopt;
        return bound;
    }();
    // Points into the static, so callers must not free it.
    return functions ? &*functions : nullptr;
}

}  // namespace tarvelo
