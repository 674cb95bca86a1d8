// A picture database whose change was killed half-way: tarvelo-picdb leaves
// none behind, and the reader says what is wrong with one that another
// writer left.
#include "render/picture_database.h"
#include "render/sqlite_handles.h"
#include "support/picture_db_kill_writer.h"
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

QString star_picture()
{
    return test::test_data("picdb/trvdb-fixpic-star.png");
}

// `path` as a writer killed inside a transaction leaves it: the changed pages
// spilled into the file, the old ones in a journal that nobody holds a lock on.
void leave_hot_journal(const QString& source, const QString& path)
{
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(source).constData(), &opened, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    SqliteDatabase db(opened);
    ASSERT_EQ(sqlite3_exec(db.get(),
                           "PRAGMA cache_size=1; BEGIN; DELETE FROM fixpic; "
                           "INSERT INTO fixpic (Title, image) VALUES ('big', zeroblob(200000));",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::exists(source + "-journal"));
    ASSERT_TRUE(QFile::copy(source, path));
    ASSERT_TRUE(QFile::copy(source + "-journal", path + "-journal"));
}

TEST(PictureDatabaseJournal, ReaderNamesTheLeftJournalAndThePictureToolRepairsIt)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("source.sqlite");
    const QString db = folder.filePath("trvdb.sqlite");
    ASSERT_EQ(test::run_tool("tarvelo-picdb", {"create", source}).exit_code, 0);
    ASSERT_EQ(test::run_tool("tarvelo-picdb", {"add", source, "fixpic", "star", star_picture()}).exit_code, 0);
    leave_hot_journal(source, db);

    const DbImageBytes read = read_db_image_bytes(db, fixpic_table, "star");
    EXPECT_FALSE(read.bytes);
    EXPECT_TRUE(read.error.contains("interrupted write")) << read.error.toStdString();
    const test::ToolRun listed = test::run_tool("tarvelo-picdb", {"list", db});
    EXPECT_EQ(listed.exit_code, 1);
    EXPECT_TRUE(listed.err.contains("trvdb.sqlite-journal")) << listed.err.constData();

    // Rolled back before the picture goes in: the star is there again.
    ASSERT_EQ(test::run_tool("tarvelo-picdb", {"add", db, "fixpic", "moon", star_picture()}).exit_code, 0);
    EXPECT_FALSE(QFile::exists(db + "-journal"));
    EXPECT_EQ(test::run_tool("tarvelo-picdb", {"list", db, "fixpic"}).out, "fixpic\tstar\t217\nfixpic\tmoon\t217\n");
}

TEST(PictureDatabaseJournal, AddingKilledThirtyTimesLeavesADatabaseTheProgramReads)
{
    QTemporaryDir folder;
    const test::KillTestResult result =
        test::run_kill_test({test::picture_db_writer(folder.filePath("trvdb.sqlite"))}, 30, 31);
    EXPECT_EQ(result.kills, 30);
    EXPECT_GT(result.replaced, 0);  // kills fell while pictures were being added
    EXPECT_TRUE(result.damaged.isEmpty()) << result.damaged.join('\n').toStdString();
}

}  // namespace
