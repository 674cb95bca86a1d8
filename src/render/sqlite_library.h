#pragma once
// SQLite's functions that the picture databases are read with, from its
// library loaded when the first database is opened: no cover on the first
// frame needs one.
#include <sqlite3.h>

namespace tarvelo {

struct SqliteLibrary {
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_close) close;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_extended_errcode) extended_errcode;
    decltype(&::sqlite3_create_function) create_function;
    decltype(&::sqlite3_value_text) value_text;
    decltype(&::sqlite3_value_bytes) value_bytes;
    decltype(&::sqlite3_result_int) result_int;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_column_count) column_count;
    decltype(&::sqlite3_column_name) column_name;
    decltype(&::sqlite3_column_blob) column_blob;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_int64) column_int64;
};

// Null when the library or one of its functions cannot be found.
const SqliteLibrary* sqlite_library();

inline constexpr char sqlite_library_missing[] = "SQLite's library (libsqlite3.so.0) cannot be loaded";

}  // namespace tarvelo
