#pragma once
// Owners of SQLite's handles, so every path out of a function closes them;
// closed through the library as loaded, which a handle's opener has loaded.
#include "render/sqlite_library.h"

#include <QString>
#include <memory>

namespace tarvelo {

struct CloseSqliteDatabase {
    void operator()(sqlite3* db) const { sqlite_library()->close(db); }
};
struct FinalizeSqliteStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite_library()->finalize(statement); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, CloseSqliteDatabase>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, FinalizeSqliteStatement>;

inline QString sqlite_error(sqlite3* db)
{
    return QString::fromUtf8(db ? sqlite_library()->errmsg(db) : "out of memory");
}

}  // namespace tarvelo
