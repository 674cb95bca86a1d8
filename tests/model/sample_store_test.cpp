/*
 * Runs start_up against a temporary folder tree and checks when the workspace store is filled from
 * the program's samples and when it is left alone. The fixture writes the samples and points the
 * appdata variable at the tree before each test. A test therefore puts its store, link or shared
 * file in place first and calls start() after that. The results are read back as bytes on disk or
 * through load_store and select_version.
 */
#include "model/sample_store.h"

#include "model/document_store.h"
#include "model/startup.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;
using test::read_file;
using test::write_file;

namespace {

const QByteArray sample = "<data>\r\n<cover>\r\n<girsa>\r\n<text obj=\"1\">Hello</text>\r\n</girsa>\r\n</cover>\r\n</data>\r\n";

struct SampleStoreFixture : ::testing::Test {
    QTemporaryDir root;
    QString program;
    QString store;

    void SetUp() override
    {
        program = root.filePath("program");
        QDir().mkpath(program + "/samples");
        write_file(sample_store_path(program), sample);
        QDir().mkpath(root.filePath("appdata/Verodi/Tarvelo"));
        // The workspace is found through this variable, which belongs to the whole process. It
        // must be set before start() runs, and TearDown clears it so that later tests do not look
        // in a deleted folder.
        qputenv("appdata", root.filePath("appdata").toLocal8Bit());
        store = root.filePath("appdata/Verodi/Tarvelo/textdata.xml");
    }
    void TearDown() override { qunsetenv("appdata"); }

    AppState start()
    {
        AppState app;
        app.program_folder = program;
        start_up(app);
        return app;
    }
};

}  // namespace

TEST_F(SampleStoreFixture, AWorkspaceWithoutAStoreStartsFromTheSamples)
{
    AppState app = start();
    EXPECT_EQ(app.textdata_path, store);
    EXPECT_EQ(read_file(store), sample);
    EXPECT_EQ(QDir(QFileInfo(store).path()).entryList(QDir::Files), QStringList{"textdata.xml"}) << "no scratch file left";

    ASSERT_TRUE(load_store(app, "cover").ok);
    EXPECT_STREQ(select_version(app.textdata_doc, "cover", 1).child("text").text().get(), "Hello");
    // Content made later, for a template the samples do not hold, starts as ever.
    ASSERT_TRUE(load_store(app, "other").ok);
    pugi::xml_node version = select_version(app.textdata_doc, "other", 1);
    ensure_text_lines(version, 1, 2);
    for (const pugi::xpath_node line : select_text_lines(version, 1))
        EXPECT_STREQ(line.node().text().get(), "text");
}

TEST_F(SampleStoreFixture, AStoreThatIsThereIsNeverTouched)
{
    struct Case {
        const char* name;
        QByteArray content;
    };
    // The path being taken is what counts, not the content: even a file of zero bytes must keep
    // the samples out.
    const QList<Case> cases = {
        {"the user's own", "<data><cover><girsa><text obj=\"1\">Mine</text></girsa></cover></data>"},
        {"empty", ""},
        {"not well-formed", "<data><cover>"},
    };
    for (const Case& c : cases) {
        write_file(store, c.content);
        AppState app = start();
        EXPECT_EQ(read_file(store), c.content) << c.name;
        QFile::remove(store);
    }

    // A broken store is kept, and its template starts from the five seed lines.
    write_file(store, "<data><cover>");
    AppState app = start();
    ASSERT_TRUE(load_store(app, "cover").ok);
    EXPECT_TRUE(app.textdata_unreadable);
    // One version without a text element shows that the sample's Hello was not mixed into the
    // broken store's template.
    EXPECT_EQ(select_versions(app.textdata_doc, "cover").size(), 1u);
    EXPECT_FALSE(select_version(app.textdata_doc, "cover", 1).child("text"));
}

TEST_F(SampleStoreFixture, NothingIsMadeWithoutSamplesOrWhereALinkStands)
{
    // The link points nowhere, so an existence check that follows it says false although the name
    // is taken. Writing on the strength of that answer could create nowhere.xml at the far end.
    ASSERT_TRUE(QFile::link(root.filePath("nowhere.xml"), store));
    start();
    EXPECT_TRUE(QFileInfo(store).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("nowhere.xml")));
    // This removes the link itself, which leaves the missing samples as the sole reason why the
    // second start makes nothing.
    QFile::remove(store);

    QFile::remove(sample_store_path(program));
    start();
    EXPECT_FALSE(QFileInfo::exists(store));
    EXPECT_FALSE(seed_store_from_samples(store, sample_store_path(program)));
}

TEST_F(SampleStoreFixture, ASharedStoreInTheProgramFolderKeepsTheWorkspaceEmpty)
{
    write_file(program + "/textdata.xml", "<data/>");
    AppState app = start();
    EXPECT_EQ(app.textdata_path, program + "/textdata.xml");
    EXPECT_EQ(read_file(program + "/textdata.xml"), "<data/>");
    EXPECT_FALSE(QFileInfo::exists(store));
}
