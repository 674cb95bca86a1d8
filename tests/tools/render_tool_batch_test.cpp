// Many covers in one run of tarvelo-render: the same files as one run each.
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

using test::ToolRun;

ToolRun run_render(const QStringList& arguments)
{
    return test::run_tool("tarvelo-render", arguments);
}

// A headline whose words come from the version.
QByteArray headline_template(const char* id)
{
    // The id also picks the cover's texts: the stores in these tests hold them under an element of
    // that name, such as cover or other. It goes into the attribute unescaped, so it must not hold
    // a single quote.
    return QByteArray("<template id='") + id +
           "'><paper><align>ltr</align></paper><dimension width='3000' height='1500'/><objects>"
           "<object num='1' objtype='text'><objdim left='150' top='150' width='2700' height='900' angel='0'/>"
           "<pisca texttop='0' linespc='20'/><shura fontcolor='0' font='Liberation Sans' fontsize='30' "
           "fstyle='bold' charset='0' align='left' angel='0'/></object></objects></template>";
}

// A small line and a large one in the same face; Qt draws the large one from
// its outlines.
QByteArray small_and_large_template(const char* id)
{
    // The size is left as %1 because replace changes the array it is called on; each line is
    // therefore made from its own copy of this one.
    const QByteArray line = "<shura fontcolor='0' font='Liberation Sans' fontsize='%1' fstyle='bold' charset='0' "
                            "align='center' angel='0'/>";
    // The two line elements stand in the order of the version's text elements: the first text is
    // drawn at size 9, the second at 60.
    return QByteArray("<template id='") + id +
           "'><paper><align>ltr</align></paper><dimension width='6000' height='3000'/><objects>"
           "<object num='1' objtype='text'><objdim left='150' top='150' width='5700' height='2700' angel='0'/>"
           "<pisca texttop='0' linespc='20'/>" +
           QByteArray(line).replace("%1", "9") + QByteArray(line).replace("%1", "60") + "</object></objects></template>";
}

// Versions count from 1 in document order, so version 2 is TWO TWO. The words differ in each so
// that a wrongly chosen version changes the picture. There is no element for the template other.
const QByteArray three_versions = "<data><cover><girsa><text obj='1'>ONE</text></girsa>"
                                  "<girsa><text obj='1'>TWO TWO</text></girsa>"
                                  "<girsa><text obj='1'>THREE THREE THREE</text></girsa></cover></data>";

// Each test gets a fixture of its own, and with it a new folder that is deleted with all its
// pictures when the test ends.
struct BatchFixture : ::testing::Test {
    QTemporaryDir folder;
    QString cover, other, store;

    void SetUp() override
    {
        cover = folder.filePath("cover.xml");
        other = folder.filePath("other.xml");
        store = folder.filePath("textdata.xml");
        test::write_file(cover, headline_template("cover"));
        test::write_file(other, headline_template("other"));
        test::write_file(store, three_versions);
    }

    // The file a run of its own writes for one version of `template_path`.
    QByteArray single_run(const QString& template_path, int version)
    {
        // The name holds the version but not the template, so a later call for the same version
        // overwrites the file. The bytes are returned at once, so earlier results stay valid.
        const QString out = folder.filePath(QStringLiteral("single-%1.png").arg(version));
        const ToolRun run = run_render(
            {"--store", store, "--template", template_path, "--out", out, "--version", QString::number(version)});
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_EQ(run.exit_code, 0) << run.err.constData();
        return test::read_file(out);
    }
};

}  // namespace

TEST_F(BatchFixture, EachTemplateTakesTheOutAndVersionAfterIt)
{
    // The store is named once and serves all three covers. The second template repeats the first
    // without a version, which shows that the 2 before it does not carry over: b.png has to be
    // version 1.
    const ToolRun run = run_render({"--store", store, "--template", cover, "--out", folder.filePath("a.png"),
                                    "--version", "2", "--template", cover, "--out", folder.filePath("b.png"),
                                    "--template", other, "--out", folder.filePath("c.png")});
    ASSERT_EQ(run.exit_code, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(test::read_file(folder.filePath("a.png")), single_run(cover, 2));
    EXPECT_EQ(test::read_file(folder.filePath("b.png")), single_run(cover, 1));
    // Without this, the comparisons above would also pass if the version were ignored everywhere.
    EXPECT_NE(test::read_file(folder.filePath("a.png")), test::read_file(folder.filePath("b.png")));
    EXPECT_EQ(test::read_file(folder.filePath("c.png")), single_run(other, 1));

    // Options before the first template belong to it.
    ASSERT_EQ(run_render({"--version", "3", "--store", store, "--out", folder.filePath("e.png"), "--template", cover})
                  .exit_code,
              0);
    EXPECT_EQ(test::read_file(folder.filePath("e.png")), single_run(cover, 3));
}

// Glyphs drawn small leave state in the font engine that a large line drawn
// later must not show.
TEST_F(BatchFixture, EveryCoverEqualsTheCoverOfARunOfItsOwn)
{
    // The files from SetUp are replaced before any run reads them. Both covers share the word BIG
    // at size 60 but differ in their small words, so different small glyphs come before the same
    // large ones.
    test::write_file(cover, small_and_large_template("cover"));
    test::write_file(other, small_and_large_template("other"));
    test::write_file(store, "<data><cover><girsa><text obj='1'>small words</text><text obj='1'>BIG</text></girsa>"
                            "</cover><other><girsa><text obj='1'>quite other glyphs jq</text>"
                            "<text obj='1'>BIG</text></girsa></other></data>");
    // The same cover is drawn first, after another cover, and directly after itself, so state left
    // by either kind of predecessor would show as a difference.
    const QStringList order = {cover, other, cover, cover};
    QStringList arguments = {"--store", store};
    // Outputs are numbered by position, as the repeated cover would otherwise overwrite its own
    // picture.
    for (int i = 0; i < order.size(); ++i)
        arguments << "--template" << order[i] << "--out" << folder.filePath(QStringLiteral("batch-%1.png").arg(i));
    const ToolRun run = run_render(arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err.constData();

    // Each single run is a new process with nothing drawn before it, which makes it the reference.
    // Version 1 is asked for because the batch names none.
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(test::read_file(folder.filePath(QStringLiteral("batch-%1.png").arg(i))), single_run(order[i], 1))
            << "cover " << i + 1;
}

TEST_F(BatchFixture, AllVersionsWritesEveryVersionUnderTheTemplatesId)
{
    // The test does not create this folder; the run has to.
    const QString out = folder.filePath("all");
    const ToolRun run = run_render({"--store", store, "--template", cover, "--all-versions", out});
    ASSERT_EQ(run.exit_code, 0) << run.err.constData();
    // The whole listing is compared, so a missing version or a stray extra file fails. QDir sorts
    // by name, which gives this order.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList({"cover-1.png", "cover-2.png", "cover-3.png"}));
    for (int version = 1; version <= 3; ++version)
        EXPECT_EQ(test::read_file(QDir(out).filePath(QStringLiteral("cover-%1.png").arg(version))),
                  single_run(cover, version))
            << version;

    // No store is given, so the words are not known here and only a readable picture under the new
    // extension is checked.
    ASSERT_EQ(run_render({"--template", cover, "--all-versions", out, "--format", "jpg"}).exit_code, 0);
    EXPECT_FALSE(QImage(QDir(out).filePath("cover-1.jpg")).isNull());
    // A template id that is no file name names its files after the template file.
    test::write_file(other, headline_template("a/../b"));
    // Used as it stands, this id would give a path through a subfolder, a/../b-1.png, instead of a
    // plain name.
    ASSERT_EQ(run_render({"--template", other, "--all-versions", out}).exit_code, 0);
    EXPECT_TRUE(QDir(out).exists("other-1.png"));
}

TEST_F(BatchFixture, TheWorstCoverGivesTheStatusAndEveryFailureIsNamed)
{
    test::write_file(folder.filePath("broken.xml"), "<template");
    const QString masthead = folder.filePath("masthead.xml");
    QByteArray missing_logo = headline_template("masthead");
    // The search text does not match the closing tag, so only the opening one is extended. The
    // headline stays, and the added object asks for a picture that the program folder used below
    // does not hold.
    missing_logo.replace("<objects>", "<objects><object num='2' objtype='koteret'><objdim left='0' top='0' "
                                      "width='300' height='300'/><picname>NoSuchLogo</picname></object>");
    test::write_file(masthead, missing_logo);

    ToolRun run = run_render({"--program-folder", folder.path(), "--template", masthead, "--out",
                              folder.filePath("m.png"), "--template", cover, "--out", folder.filePath("c.png")});
    // The good cover comes last, so a status taken from the last cover alone would be 0.
    EXPECT_EQ(run.exit_code, 2);
    // The message names the picture, not the template. Comparing the whole output also shows that
    // the good cover adds nothing to it.
    EXPECT_EQ(run.err, ("Error: " + folder.filePath("m.png") + ": No record data\n").toUtf8());

    // The three covers end differently: unreadable template, missing picture, no failure. The
    // unreadable one comes first, so the pictures checked below prove that the run goes on after
    // it.
    run = run_render({"--program-folder", folder.path(), "--template", folder.filePath("broken.xml"), "--out",
                      folder.filePath("x.png"), "--template", masthead, "--out", folder.filePath("m2.png"),
                      "--template", cover, "--out", folder.filePath("c2.png")});
    // The worst status is not the highest number: 1, for a cover that could not be drawn, outranks
    // the 2 of the missing picture.
    EXPECT_EQ(run.exit_code, 1);
    // Only the start is compared, leaving the wording of the parse error open.
    EXPECT_TRUE(run.err.startsWith(("tarvelo-render: " + folder.filePath("broken.xml") + ": ").toUtf8()))
        << run.err.constData();
    // A cover with a missing picture is still written, despite its error.
    EXPECT_FALSE(QImage(folder.filePath("m2.png")).isNull());
    EXPECT_FALSE(QImage(folder.filePath("c2.png")).isNull());

    // Refused in turn: saving the store with more than one template, one output file together with
    // all versions, and gif as a format.
    for (const QStringList& arguments :
         {QStringList{"--template", cover, "--out", folder.filePath("a.png"), "--template", cover, "--out",
                      folder.filePath("b.png"), "--save-store", store},
          QStringList{"--template", cover, "--out", folder.filePath("a.png"), "--all-versions", folder.path()},
          QStringList{"--template", cover, "--all-versions", folder.path(), "--format", "gif"}}) {
        run = run_render(arguments);
        EXPECT_EQ(run.exit_code, 1) << arguments.join(' ').toStdString();
        // One line end means one message, not one for each cover.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}
