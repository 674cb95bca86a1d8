#pragma once
// Owners of SQLite's handles, so every path out of a function closes them.
#include <QString>
#include <memory>
#include <sqlite3.h>

namespace tarvelo {

struct CloseSqliteDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeSqliteStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, CloseSqliteDatabase>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, FinalizeSqliteStatement>;

inline QString sqlite_error(sqlite3* db)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
}

}  // namespace tarvelo
