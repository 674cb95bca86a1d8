// The picture databases read the same from the Access fixtures and from
// SQLite databases built with tarvelo-picdb out of the same pictures.
#include "model/edition_settings.h"
#include "render/picture_database.h"
#include "render/sqlite_handles.h"
#include "render/value_cover_host.h"
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

using test::ToolRun;

// The tool's exit code, output and error text come back together, so a test can check a refusal as
// closely as a success.
ToolRun run_picdb(const QStringList& arguments)
{
    return test::run_tool("tarvelo-picdb", arguments);
}

QString fixture(const QString& name)
{
    return test::test_data("picdb/" + name);
}

// The rows of the Access fixtures, added in the same order.
struct Row {
    // Passed to the tool as it stands, so it has to be a table name the tool accepts, logobank or
    // fixpic.
    const char* table;
    // UTF-8 text, since one title is Hebrew. Callers convert it with QString::fromUtf8 before it
    // reaches the tool or the reader.
    const char* title;
    // File name inside the picdb test data. The picture's bytes and its size are also what the
    // tests expect back from the databases.
    const char* file;
};
// The order matters: Twin stands here twice with different pictures, and a lookup must return the
// earlier one. The listing test also expects the logobank rows in this order.
const Row trvdb_rows[] = {
    {"logobank", "Daily Planet", "trvdb-logobank-Daily_Planet.png"},
    {"logobank", "O'Brien Weekly", "trvdb-logobank-O_Brien_Weekly.png"},
    {"logobank", "Twin", "trvdb-logobank-Twin-1.png"},
    {"logobank", "Twin", "trvdb-logobank-Twin-2.png"},
    {"logobank", "Big", "trvdb-logobank-Big.png"},
    {"fixpic", "star", "trvdb-fixpic-star.png"},
};
const Row lmdb_rows[] = {{"logobank", "עיתון", "lmdb-logobank-hebrew.png"}};

// Adds the rows from begin up to but not including end, one tool run per row, so the tool's
// insertion order becomes the row order. The checks are EXPECT because ASSERT needs a function
// returning void. A failed add is therefore reported and the loop goes on, leaving a database with
// fewer rows for the tests that follow.
QString build_sqlite(const QString& path, const Row* begin, const Row* end)
{
    EXPECT_EQ(run_picdb({"create", path}).exit_code, 0);
    for (const Row* row = begin; row != end; ++row) {
        const ToolRun added = run_picdb({"add", path, row->table, QString::fromUtf8(row->title), fixture(row->file)});
        EXPECT_EQ(added.exit_code, 0) << added.err.toStdString();
    }
    return path;
}

// Both SQLite databases are built once for all tests.
QTemporaryDir* built = nullptr;

// For "mdb" the path points into the test data, otherwise into the folder that SetUpTestSuite
// made, so the SQLite branch needs `built` to be set. The path is not checked for existence: the
// listing test asks for the base "none" to get a file that is not there.
QString database(const std::string& format, const QString& base)
{
    if (format == "mdb")
        return fixture(base + ".mdb");
    return built->filePath(base + ".sqlite");
}

// The parameter is both the format's name and its file extension. Tests append it to names such as
// "absent." and "foreign." so that the reader meets the bad file under the extension of the format
// being tested.
class PictureDatabase : public ::testing::TestWithParam<std::string> {
public:
    // Runs before the first test of the suite, whichever format that test has. The tests share
    // these files, so a test that changes a database must work on a copy, as the loading test
    // does.
    static void SetUpTestSuite()
    {
        built = new QTemporaryDir;
        build_sqlite(built->filePath("trvdb.sqlite"), std::begin(trvdb_rows), std::end(trvdb_rows));
        build_sqlite(built->filePath("lmdb.sqlite"), std::begin(lmdb_rows), std::end(lmdb_rows));
    }
    static void TearDownTestSuite()
    {
        // Destroying the QTemporaryDir also removes the folder with the databases and whatever the
        // tests wrote there.
        delete built;
        built = nullptr;
    }
};

TEST_P(PictureDatabase, FindsTheFirstRowWhoseTitleMatches)
{
    struct Case {
        const char* base;
        const char* table;
        const char* title;
        const char* file;
    };
    // Besides plain hits, the cases cover a title in other letter case, an apostrophe that would
    // end a quoted SQL string, a duplicate title where the first row wins, and a title outside
    // ASCII.
    for (const Case& c : {Case{"trvdb", "logobank", "Daily Planet", "trvdb-logobank-Daily_Planet.png"},
                          Case{"trvdb", "logobank", "daily PLANET", "trvdb-logobank-Daily_Planet.png"},
                          Case{"trvdb", "logobank", "O'Brien Weekly", "trvdb-logobank-O_Brien_Weekly.png"},
                          Case{"trvdb", "logobank", "Twin", "trvdb-logobank-Twin-1.png"},
                          Case{"trvdb", "logobank", "Big", "trvdb-logobank-Big.png"},
                          Case{"trvdb", "fixpic", "star", "trvdb-fixpic-star.png"},
                          Case{"lmdb", "logobank", "עיתון", "lmdb-logobank-hebrew.png"}}) {
        const DbImageBytes found = read_db_image_bytes(database(GetParam(), c.base), c.table, QString::fromUtf8(c.title));
        // ASSERT rather than EXPECT, because the next line dereferences the optional and must not
        // be reached when it is empty.
        ASSERT_TRUE(found.bytes) << c.title << ": " << found.error.toStdString();
        // The stored file has to come back byte for byte, so a reader that decoded and encoded the
        // picture again would fail here.
        EXPECT_EQ(*found.bytes, test::read_file(fixture(c.file))) << c.title;
    }
}

TEST_P(PictureDatabase, FailuresSayWhy)
{
    struct Case {
        QString path;
        const char* table;
        const char* title;
        const char* says;
    };
    const QString trvdb = database(GetParam(), "trvdb");
    // Daily Planet exists, but in logobank, so asking fixpic for it finds nothing. "Daily" shows
    // that a title must match whole, and the quoted condition that a title is compared as text and
    // never becomes part of the query. A table name outside the known ones has its own message,
    // and a missing file is named in the error.
    for (const Case& c : {Case{trvdb, "logobank", "Nobody", "No record data"},
                          Case{trvdb, "fixpic", "Daily Planet", "No record data"},
                          Case{trvdb, "logobank", "Daily", "No record data"},
                          Case{trvdb, "logobank", "' OR 1=1 --", "No record data"},
                          Case{trvdb, "users", "Daily Planet", "Unknown picture table"},
                          Case{built->filePath("absent." + QString::fromStdString(GetParam())), "logobank", "Big",
                               "absent."}}) {
        const DbImageBytes found = read_db_image_bytes(c.path, c.table, c.title);
        EXPECT_FALSE(found.bytes) << c.title;
        EXPECT_TRUE(found.error.contains(c.says)) << c.title << ": " << found.error.toStdString();
    }
}

TEST_P(PictureDatabase, ForeignFileIsAnError)
{
    const QString path = built->filePath("foreign." + QString::fromStdString(GetParam()));
    test::write_file(path, QByteArray(8192, 'x'));
    const DbImageBytes found = read_db_image_bytes(path, "logobank", "Big");
    EXPECT_FALSE(found.bytes);
    EXPECT_FALSE(found.error.isEmpty());
    // An unreadable database must not look like a readable one that merely lacks the title.
    EXPECT_NE(found.error, "No record data");
}

TEST_P(PictureDatabase, LoadDbImagePutsThePictureIntoPickoteretAndClosesTheFile)
{
    QTemporaryDir program;
    // The copy keeps its base name and extension, because load_db_image gets just a folder and an
    // edition title and has to find the database from those.
    ASSERT_TRUE(QFile::copy(database(GetParam(), "trvdb"), program.filePath(QFileInfo(database(GetParam(), "trvdb")).fileName())));
    ValueCoverHost host;
    host.folder = program.path();
    // Written in capitals here and as "Tarvelo" further down: both must lead to the same database.
    host.title = "TARVELO";
    // One cache serves every load in this test, so a picture kept from an earlier load would show
    // up in the later checks that expect an error.
    PictureCache decoded(16);

    // Counts this process's open descriptors through /proc, which ties the test to Linux.
    // QDir::System brings in entries that are not regular files, such as pipes and sockets.
    const auto open_files = [] { return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size(); };
    const auto before = open_files();
    // The return value is an optional error, so an empty one means the picture was loaded.
    EXPECT_FALSE(load_db_image(host, decoded, logobank_table, "Daily Planet"));
    EXPECT_EQ(host.pickoteret().size(), QSize(300, 80));
    const std::optional<RecordError> missing = load_db_image(host, decoded, logobank_table, "Nobody");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->description, "No record data");
    EXPECT_EQ(host.pickoteret().size(), QSize(300, 80));  // kept after a failure
    // One successful and one failed load lie between the two counts, so neither path may leave the
    // database open.
    EXPECT_EQ(open_files(), before);

    // The other edition's database is not there.
    host.title = "Lumiset";
    // Daily Planet has already been loaded for the first edition, yet it must not be handed out
    // for the second one.
    EXPECT_TRUE(load_db_image(host, decoded, logobank_table, "Daily Planet"));

    // A database replaced on disk is read again, not answered from memory.
    host.title = "Tarvelo";
    const QString installed = program.filePath(QFileInfo(database(GetParam(), "trvdb")).fileName());
    ASSERT_TRUE(QFile::remove(installed));
    ASSERT_TRUE(QFile::copy(database(GetParam(), "lmdb"), installed));
    QFile(installed).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    // The lmdb database has no Daily Planet in either format, so a success here could only come
    // from something remembered about the replaced file.
    EXPECT_TRUE(load_db_image(host, decoded, logobank_table, "Daily Planet"));
}

TEST_P(PictureDatabase, ListsEveryRowOfATableInOrder)
{
    const DbPictureRows listed = list_db_pictures(database(GetParam(), "trvdb"), logobank_table);
    ASSERT_TRUE(listed.rows) << listed.error.toStdString();
    QStringList expected, got;
    // The same rows are expected from both formats. The string_view makes the table comparison one
    // of text, not of pointers. Both Twin rows must be listed, although a lookup by title reaches
    // just the first.
    for (const Row& row : trvdb_rows)
        if (std::string_view(row.table) == logobank_table)
            expected << QString::fromUtf8(row.title) + " " + QString::number(QFileInfo(fixture(row.file)).size());
    for (const DbPictureRow& row : *listed.rows)
        got << row.title + " " + QString::number(row.bytes);
    EXPECT_EQ(got, expected);

    // An unknown table gives no rows at all, not an empty list, so callers can tell a refusal from
    // a table without pictures.
    EXPECT_FALSE(list_db_pictures(database(GetParam(), "trvdb"), "people").rows);
    const DbPictureRows missing = list_db_pictures(database(GetParam(), "none"), fixpic_table);
    EXPECT_FALSE(missing.rows);
    EXPECT_TRUE(missing.error.contains("none")) << missing.error.toStdString();
}

// The lambda uses the parameter as the test's suffix, giving names such as
// BothFormats/PictureDatabase.FailuresSayWhy/mdb. GoogleTest accepts letters, digits and
// underscores there, so a new parameter has to keep to those.
INSTANTIATE_TEST_SUITE_P(BothFormats, PictureDatabase, ::testing::Values("mdb", "sqlite"),
                         [](const auto& info) { return info.param; });

TEST(AccessPictures, OleWrappedAndInRowPicturesDecode)
{
    const DbImageBytes wrapped = read_db_image_bytes(fixture("olewrapped.mdb"), "logobank", "Wrapped");
    ASSERT_TRUE(wrapped.bytes) << wrapped.error.toStdString();
    // The reader returns the column as stored, wrapper included, and embedded_picture cuts the
    // picture out of it.
    EXPECT_EQ(embedded_picture(*wrapped.bytes), test::read_file(fixture("olewrapped-logobank-Wrapped.png")));

    // The row's title is "Dot", so this also looks it up in another letter case. Its picture is a
    // GIF of 37 bytes.
    const DbImageBytes tiny = read_db_image_bytes(fixture("tiny.mdb"), "logobank", "dot");
    ASSERT_TRUE(tiny.bytes) << tiny.error.toStdString();
    // Bytes that are already a bare picture must pass through embedded_picture unchanged.
    EXPECT_EQ(embedded_picture(*tiny.bytes), test::read_file(fixture("tiny-logobank-Dot.gif")));
}

TEST(AccessPictures, AFileChangedInPlaceIsReadAgain)
{
    // Two databases of the same size, so only the file's time tells them apart.
    ASSERT_EQ(QFileInfo(fixture("lmdb.mdb")).size(), QFileInfo(fixture("olewrapped.mdb")).size());
    QTemporaryDir folder;
    const QString path = folder.filePath("trvdb.mdb");
    test::write_file(path, test::read_file(fixture("lmdb.mdb")));
    const QString hebrew = QString::fromUtf8("עיתון");
    // The lookup here and the listing below both read the first contents before the file changes.
    // Without these reads nothing could have been remembered, and the later checks would prove
    // nothing.
    ASSERT_TRUE(read_db_image_bytes(path, logobank_table, hebrew).bytes);
    // A failed listing becomes an empty list, so the checks below fail with a readable difference
    // instead of dereferencing an empty optional. value_or returns a list of its own, which lives
    // as long as the loop.
    const auto titles = [&] {
        QStringList listed;
        for (const DbPictureRow& row : list_db_pictures(path, logobank_table).rows.value_or(QList<DbPictureRow>()))
            listed << row.title;
        return listed;
    };
    ASSERT_TRUE(titles().contains(hebrew));

    test::write_file(path, test::read_file(fixture("olewrapped.mdb")));
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    EXPECT_EQ(read_db_image_bytes(path, logobank_table, hebrew).error, "No record data");
    const DbImageBytes wrapped = read_db_image_bytes(path, logobank_table, "Wrapped");
    ASSERT_TRUE(wrapped.bytes) << wrapped.error.toStdString();
    EXPECT_EQ(embedded_picture(*wrapped.bytes), test::read_file(fixture("olewrapped-logobank-Wrapped.png")));
    EXPECT_EQ(titles(), QStringList{"Wrapped"});
}

TEST(AccessPictures, ADamagedFileThatCrashesTheLibraryIsAnError)
{
    // A catalogue on which libmdb reads through a null pointer.
    const QString damaged = test::test_data("fuzz/access/damaged-catalogue.mdb");
    // The lookup and the listing are tried separately, as both have to turn the library's crash
    // into an error and leave the calling process running.
    const DbImageBytes read = read_db_image_bytes(damaged, "logobank", "Daily Planet");
    EXPECT_FALSE(read.bytes);
    EXPECT_TRUE(read.error.contains("damaged")) << read.error.toStdString();
    const DbPictureRows listed = list_db_pictures(damaged, "logobank");
    EXPECT_FALSE(listed.rows);
    EXPECT_TRUE(listed.error.contains("damaged")) << listed.error.toStdString();
    // Undamaged files still come back through the child whole.
    const DbPictureRows rows = list_db_pictures(fixture("trvdb.mdb"), "logobank");
    ASSERT_TRUE(rows.rows) << rows.error.toStdString();
    EXPECT_GE(rows.rows->size(), 4);
}

TEST(PictureDatabaseChoice, AccessFileWinsOverSqlite)
{
    QTemporaryDir program;
    // With neither file present the SQLite path is the answer, so a returned path does not mean
    // that the file exists.
    EXPECT_EQ(picture_database_path(program.path(), "Tarvelo"), program.filePath("trvdb.sqlite"));
    EXPECT_EQ(picture_database_path(program.path(), "Lumiset"), program.filePath("lmdb.sqlite"));
    // One byte is enough: the choice rests on the Access file being there, not on its being
    // readable.
    test::write_file(program.filePath("trvdb.mdb"), "x");
    EXPECT_EQ(picture_database_path(program.path(), "tarvelo"), program.filePath("trvdb.mdb"));
}

TEST(SqlitePictures, MissingTableOrColumnGivesTheReadersDescription)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("partial.sqlite");
    {
        // The block ends the writer's handle before the reader opens the same file.
        sqlite3* opened = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &opened);
        SqliteDatabase db(opened);
        // Two faults in one database: there is no fixpic table, and logobank has a column called
        // picture where the reader asks for image.
        ASSERT_EQ(sqlite3_exec(db.get(), "CREATE TABLE logobank (Title TEXT, picture BLOB)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    // Both texts are SQLite's own wording. They differ from "Unknown picture table", which answers
    // a table name that is refused whatever the file contains.
    EXPECT_EQ(read_db_image_bytes(path, "fixpic", "x").error, "no such table: fixpic");
    EXPECT_EQ(read_db_image_bytes(path, "logobank", "x").error, "no such column: image");
}

TEST(UnscrambleDigits, GroupsOfCountAndCode)
{
    // The first digit says how many digits follow as a number, and the key is subtracted from that
    // number to give the character code. For "3102" that is three digits, 102, and 102 - 37 = 65,
    // the letter A.
    EXPECT_EQ(unscramble_digits("3102", 37), "A");
    // Three groups of different length: 3|102 gives 65, A; 2|85 gives 48, the digit 0; 3|100 gives
    // 63, the question mark.
    EXPECT_EQ(unscramble_digits("31022853100", 37), "A0?");
    // Empty input gives an empty text, which is a result, unlike the malformed inputs below that
    // give none.
    EXPECT_EQ(unscramble_digits("", 37), "");
    // "310" announces three digits but has two left, and "236" gives 36 - 37 = -1.
    for (const char* malformed : {"310", "0", "3x02", "236"})  // short, zero count, not a digit, code below 1
        EXPECT_FALSE(unscramble_digits(malformed, 37)) << malformed;
}

TEST(UnscrambleDigits, EditionSettingsHoldEachDatabasesPassword)
{
    // The settings come from the folder named by TARVELO_PROGRAM_DIR, so the test run has to set
    // that variable.
    const EditionSettings edition = EditionSettings::load(qEnvironmentVariable("TARVELO_PROGRAM_DIR"));
    EXPECT_EQ(edition.value("trvdb_password_digits").size(), 34);
    EXPECT_EQ(edition.value("lmdb_password_digits").size(), 31);
    const std::optional<QString> trvdb = picture_database_password(edition, "Tarvelo");
    const std::optional<QString> lmdb = picture_database_password(edition, "Lumiset");
    ASSERT_TRUE(trvdb && lmdb);
    EXPECT_FALSE(trvdb->isEmpty());
    EXPECT_NE(*trvdb, *lmdb);
    // Settings without the digits give no password at all, not an empty one.
    EXPECT_FALSE(picture_database_password(EditionSettings(), "Tarvelo"));
}

TEST(PicdbTool, ListsExtractsAndRefusesWhatItCannotStore)
{
    QTemporaryDir folder;
    const QString db = folder.filePath("pictures.sqlite");
    ASSERT_EQ(run_picdb({"create", db}).exit_code, 0);
    ASSERT_EQ(run_picdb({"add", db, "fixpic", "star", fixture("trvdb-fixpic-star.png")}).exit_code, 0);
    ASSERT_EQ(run_picdb({"add", db, "logobank", "עיתון", fixture("lmdb-logobank-hebrew.png")}).exit_code, 0);

    test::write_file(folder.filePath("notes.png"), "not a picture");
    // The file is called .png but holds plain text, so the tool has to judge the contents and not
    // the name.
    const ToolRun not_picture = run_picdb({"add", db, "fixpic", "notes", folder.filePath("notes.png")});
    EXPECT_EQ(not_picture.exit_code, 1);
    EXPECT_TRUE(not_picture.err.contains("notes.png"));
    EXPECT_EQ(run_picdb({"add", db, "people", "x", fixture("trvdb-fixpic-star.png")}).exit_code, 1);
    EXPECT_EQ(run_picdb({"add", folder.filePath("none.sqlite"), "fixpic", "x", fixture("trvdb-fixpic-star.png")})
                  .exit_code,
              1);
    // SQLite creates a missing file when it is opened with the default flags, so a mistyped path
    // could leave an empty database behind. Only create may make one.
    EXPECT_FALSE(QFile::exists(folder.filePath("none.sqlite")));

    // list reads both kinds of database; a failure prints no half list.
    test::write_file(folder.filePath("foreign.mdb"), "not a database");
    // The arguments are those after "list": a database, and optionally one table.
    struct ListCase {
        QStringList arguments;
        const char* out;  // nullptr: refused
    };
    // A printed line is table, title and size in bytes, separated by tabs. Without a table name
    // logobank comes first, although the fixpic picture was added before it. The first case also
    // shows that the refused adds above left no rows.
    const QList<ListCase> list_cases = {
        {{db}, "logobank\tעיתון\t535\nfixpic\tstar\t217\n"},
        {{db, "fixpic"}, "fixpic\tstar\t217\n"},
        {{fixture("lmdb.mdb")}, "logobank\tעיתון\t535\nlogobank\tMasthead\t882\n"},
        {{fixture("trvdb.mdb"), "fixpic"}, "fixpic\tstar\t217\nfixpic\tbmpart\t9270\nfixpic\tjpgart\t977\n"},
        {{fixture("tiny.mdb"), "logobank"}, "logobank\tDot\t37\n"},
        {{folder.filePath("foreign.mdb")}, nullptr},
        {{fixture("trvdb.mdb"), "people"}, nullptr},
    };
    for (const ListCase& c : list_cases) {
        const ToolRun listed = run_picdb(QStringList{"list"} + c.arguments);
        EXPECT_EQ(listed.exit_code, c.out ? 0 : 1) << c.arguments.join(' ').toStdString() << listed.err.constData();
        EXPECT_EQ(QString::fromUtf8(listed.out), QString::fromUtf8(c.out ? c.out : ""))
            << c.arguments.join(' ').toStdString();
        // Error text and a failing exit go together: a successful listing must print nothing
        // there, a refused one must say something.
        EXPECT_EQ(listed.err.isEmpty(), c.out != nullptr) << listed.err.constData();
    }

    // create leaves what is there.
    ASSERT_EQ(run_picdb({"create", db}).exit_code, 0);
    const QString out = folder.filePath("star.png");
    // Finding the star after the second create proves that its rows survived. The title in
    // capitals shows that extract ignores letter case as the reader does.
    ASSERT_EQ(run_picdb({"extract", db, "fixpic", "STAR", out}).exit_code, 0);
    EXPECT_EQ(test::read_file(out), test::read_file(fixture("trvdb-fixpic-star.png")));

    // Writes over the star extracted before, and the file must hold the picture without its OLE
    // wrapper.
    ASSERT_EQ(run_picdb({"extract", fixture("olewrapped.mdb"), "logobank", "Wrapped", out}).exit_code, 0);
    EXPECT_EQ(test::read_file(out), test::read_file(fixture("olewrapped-logobank-Wrapped.png")));

    const ToolRun missing = run_picdb({"extract", db, "fixpic", "moon", folder.filePath("moon.png")});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_TRUE(missing.err.contains("No record data"));
    // A failed extract must not leave an empty or partial file that could pass for a picture.
    EXPECT_FALSE(QFile::exists(folder.filePath("moon.png")));

    EXPECT_EQ(run_picdb({"frobnicate"}).exit_code, 1);
    // The title and the picture file are missing, so the tool has to check the argument count
    // before it uses them.
    EXPECT_EQ(run_picdb({"add", db, "fixpic"}).exit_code, 1);
}

}  // namespace
