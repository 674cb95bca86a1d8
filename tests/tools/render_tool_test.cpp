/*
 * Runs tarvelo-render as a separate process and judges it by its exit code, its two output streams
 * and the files it leaves. Each test starts with a new temporary folder holding a small valid
 * template, which many tests overwrite at the same path before a run. The tests expect exit code 0
 * for a drawn cover, even with a warning, 1 for a refused or failed one, and 2 when the cover is
 * written but a record is missing.
 */
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

using test::ToolRun;

ToolRun run_render(const QStringList& arguments)
{
    return test::run_tool("tarvelo-render", arguments);
}

// The size is in units of 1/1440 inch, so at 96 dots per inch 1500 by 3000 becomes 100 by 200
// pixels. Tests derive their variants by replacing the exact texts <objects/> and id='small'; if
// either changes here, those replacements silently do nothing.
const QByteArray small_template =
    "<template id='small'><paper><align>ltr</align></paper><dimension width='1500' height='3000'/>"
    "<objects/></template>";

// GoogleTest builds a new fixture for each test, so no files carry over, and the folder is removed
// with the fixture.
struct RenderToolFixture : ::testing::Test {
    QTemporaryDir folder;
    QString template_path;

    void SetUp() override
    {
        template_path = folder.filePath("small.xml");
        test::write_file(template_path, small_template);
    }
};

}  // namespace

TEST_F(RenderToolFixture, WritesTheCoverInTheFormatOfItsExtensionAndPrintsNothing)
{
    for (const char* name : {"cover.png", "cover.jpg", "cover.bmp"}) {
        const ToolRun run = run_render({"--template", template_path, "--out", folder.filePath(name)});
        EXPECT_EQ(run.exit_code, 0) << name << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        // An image that cannot be read has size 0 by 0, so this also fails when the file is
        // missing or damaged.
        EXPECT_EQ(QImage(folder.filePath(name)).size(), QSize(100, 200)) << name;
    }
}

TEST_F(RenderToolFixture, DrawsFinerImagesAndPdfPages)
{
    const QString fine = folder.filePath("fine.png");
    const ToolRun run = run_render({"--template", template_path, "--out", fine, "--dpi", "300"});
    ASSERT_EQ(run.exit_code, 0) << run.err.constData();
    const QImage image(fine);
    // 1500 / 1440 * 300 is 312.5, of which the image keeps 312 whole pixels; 3000 gives exactly
    // 625.
    EXPECT_EQ(image.size(), QSize(312, 625));
    // Image files hold the resolution as whole dots per metre: 300 dpi becomes 11811, which reads
    // back as 299.9994, hence the tolerance.
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 0.5);

    const QString pdf = folder.filePath("cover.pdf");
    ASSERT_EQ(run_render({"--template", template_path, "--out", pdf}).exit_code, 0);
    EXPECT_TRUE(test::read_file(pdf).startsWith("%PDF"));
}

TEST_F(RenderToolFixture, SavesTheStoreAsItStandsAfterDrawing)
{
    // The file does not exist yet, so the first run starts without a store and must still succeed
    // and create one.
    const QString store = folder.filePath("textdata.xml");
    ToolRun run = run_render({"--template", template_path, "--out", folder.filePath("a.png"), "--store", store,
                              "--save-store", store});
    ASSERT_EQ(run.exit_code, 0) << run.err.constData();
    // The template's id names the element, which holds one empty version. The comparison is exact,
    // including the CRLF line ends.
    EXPECT_EQ(test::read_file(store), QByteArray("<data>\r\n<small>\r\n<girsa/>\r\n</small>\r\n</data>\r\n"));

    // An unreadable store is kept aside before it is replaced.
    test::write_file(store, "not xml");
    run = run_render({"--template", template_path, "--out", folder.filePath("a.png"), "--store", store,
                      "--save-store", store});
    ASSERT_EQ(run.exit_code, 0) << run.err.constData();
    // The suffix varies, so the copy is found by pattern. Exactly one match also shows that the
    // first run, which had no file to keep, left none.
    EXPECT_EQ(QDir(folder.path()).entryList({"textdata.xml.unreadable-*"}).size(), 1);
}

TEST_F(RenderToolFixture, RecordFailureIsPrintedAfterTheImageIsWritten)
{
    // A masthead whose logo no database holds: this program folder has none.
    QByteArray masthead = small_template;
    // The name must stay one that cannot be found, because the missing record is what leads to
    // exit code 2.
    masthead.replace("<objects/>", "<objects><object num='1' objtype='koteret'><objdim left='0' top='0' "
                                   "width='300' height='300'/><picname>NoSuchLogo</picname></object></objects>");
    test::write_file(template_path, masthead);
    const QString out = folder.filePath("cover.png");
    const ToolRun run = run_render({"--template", template_path, "--out", out, "--program-folder", folder.path()});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, QByteArray("Error: No record data\n"));
    EXPECT_TRUE(run.out.isEmpty());
    // The cover has its full size despite the error, so callers may find a usable file beside a
    // non-zero exit code.
    EXPECT_EQ(QImage(out).size(), QSize(100, 200));
}

// A finer drawing frames a photo from its source; without the source it
// draws the framed picture, and says so on standard error.
TEST_F(RenderToolFixture, AFinerCoverSaysWhenAFramedPhotoCannotBeFramedAgain)
{
    QByteArray framed = small_template;
    framed.replace("<objects/>", "<objects><object num='1' objtype='picture'><objdim left='0' top='0' "
                                 "width='1500' height='1500' angel='0'/></object></objects>");
    test::write_file(template_path, framed);
    QDir(folder.path()).mkpath("temppic");
    QImage photo(100, 100, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(folder.filePath("temppic/holiday.jpg")));
    // The recorded source path must not exist: that is what forces the finer drawing back to the
    // framed picture.
    test::write_file(folder.filePath("temppic/holiday.jpg.framing.xml"),
                     "<framing><source bytes='1' modified='1' width='100' height='100'>/no/such/photo.jpg</source>"
                     "<window left='0' top='0' width='100' height='100' mode='0'/></framing>");
    const QString store = folder.filePath("textdata.xml");
    // The stored picture reaches the frame through two matches: the element small with the
    // template's id, and obj='1' with the object's num='1'.
    test::write_file(store, "<data><small><girsa><pictures obj='1'>holiday.jpg</pictures></girsa></small></data>");
    const QStringList common{"--template", template_path, "--store", store, "--program-folder", folder.path()};

    // At the default resolution the framed picture is enough, so the missing source must not be
    // mentioned.
    ToolRun run = run_render(common + QStringList{"--out", folder.filePath("screen.png")});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    for (const char* name : {"fine.png", "cover.pdf"}) {
        run = run_render(common + QStringList{"--out", folder.filePath(name), "--dpi", "300"});
        EXPECT_EQ(run.exit_code, 0) << name;
        EXPECT_EQ(run.err, QByteArray("tarvelo-render: warning: holiday.jpg is drawn from its framed picture: the "
                                      "photo /no/such/photo.jpg is gone\n"))
            << name;
    }
    // The frame is 1500 units wide, about 312 pixels at 300 dpi, so this point lies well inside
    // it. Qt::darkGreen is (0, 128, 0), and the margins allow for JPEG loss.
    const QColor drawn = QImage(folder.filePath("fine.png")).pixelColor(150, 150);
    EXPECT_NEAR(drawn.green(), 128, 8);
    EXPECT_LT(drawn.red() + drawn.blue(), 16);
}

TEST_F(RenderToolFixture, UnusableInputsExitOneWithAReason)
{
    test::write_file(folder.filePath("broken.xml"), "<template");
    const QString out = folder.filePath("out.png");
    // The cases cover missing required options, an unknown option, values that are out of range or
    // not numbers, templates that are malformed or absent, and output paths with an unsupported
    // extension or no folder.
    const QList<QStringList> cases = {
        {"--out", out},
        {"--template", template_path},
        {"--template", template_path, "--out", out, "--version", "0"},
        {"--template", template_path, "--out", out, "--bogus"},
        {"--template", template_path, "--out", out, "--dpi", "fine"},
        {"--template", template_path, "--out", out, "--dpi", "0"},
        {"--template", template_path, "--out", out, "--dpi", "NaN"},
        {"--template", folder.filePath("broken.xml"), "--out", out},
        {"--template", folder.filePath("missing.xml"), "--out", out},
        {"--template", template_path, "--out", folder.filePath("cover.gif")},
        {"--template", template_path, "--out", folder.filePath("no-folder/cover.png")},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = run_render(arguments);
        EXPECT_EQ(run.exit_code, 1) << arguments.join(' ').toStdString();
        // One newline means a single line of explanation, not a list of errors.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}

TEST_F(RenderToolFixture, TurnedFramesOfOnePictureEmbedItOnceInAPdf)
{
    QByteArray objects;
    // The frames fill a grid of five columns and six rows: i = 7 gives num 8, left 4000 and top
    // 1500. Embedding the picture per frame would give at least 30 images instead of the two
    // expected below.
    for (int i = 0; i < 30; ++i)
        objects += QStringLiteral("<object num='%1' objtype='picture'><objdim left='%2' top='%3' width='1500' "
                                  "height='1000' angel='30'/></object>")
                       .arg(i + 1)
                       .arg(i % 5 * 2000)
                       .arg(i / 5 * 1500)
                       .toUtf8();
    test::write_file(template_path, "<template id='turned'><dimension width='11906' height='16838'/><objects>" +
                                        objects + "</objects></template>");
    const QString pdf = folder.filePath("turned.pdf");
    ASSERT_EQ(run_render({"--template", template_path, "--out", pdf}).exit_code, 0);
    // The placeholder, and the mask of its see-through corners.
    EXPECT_EQ(test::read_file(pdf).count("/Subtype /Image"), 2);
}

TEST_F(RenderToolFixture, AFailedSaveSaysWhatIsWrong)
{
    const QString out = folder.filePath("out.png");
    // Zero, negative and absent sizes must all end in the same message.
    for (const char* dimension : {"width='0' height='3000'", "width='-1500' height='3000'", "width='1500'"}) {
        test::write_file(template_path, QByteArray("<template id='small'><dimension ") + dimension +
                                            "/><objects/></template>");
        const ToolRun run = run_render({"--template", template_path, "--out", out, "--dpi", "600"});
        EXPECT_EQ(run.exit_code, 1) << dimension;
        EXPECT_TRUE(run.err.contains("paper has no size")) << run.err.constData();
    }
#if defined(__SANITIZE_ADDRESS__)
    // A cover of 89 million pixels with too little memory for it.
    test::write_file(template_path, "<template id='a4'><dimension width='11906' height='16838'/><objects/></template>");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The options are appended so that those already set for the test run stay in force. A refused
    // allocation then returns null instead of ending the process, which lets the tool report it.
    // At 960 dpi the page is about 7937 by 11225 pixels, over 200 MB even at three bytes a pixel.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                           ":allocator_may_return_null=1:max_allocation_size_mb=200");
    const ToolRun starved =
        test::run_tool("tarvelo-render", {"--template", template_path, "--out", out, "--dpi", "960"}, environment);
    EXPECT_EQ(starved.exit_code, 1);
    EXPECT_TRUE(starved.err.contains("not enough memory")) << starved.err.constData();
#endif
}

TEST_F(RenderToolFixture, ATemplateWithoutAValidIdIsDrawnWithoutStoredContentAndAWarning)
{
    // An id with a space, an empty id and no id attribute at all.
    for (const char* id : {"id='9 x'", "id=''", ""}) {
        test::write_file(template_path, QByteArray(small_template).replace("id='small'", id));
        const QString out = folder.filePath("cover.png");
        // Without this, the size check could pass on the image left by the previous round.
        QFile::remove(out);
        const ToolRun run = run_render({"--template", template_path, "--out", out});
        EXPECT_EQ(run.exit_code, 0) << id << run.err.constData();
        EXPECT_TRUE(run.err.startsWith("tarvelo-render: warning: ")) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_EQ(QImage(out).size(), QSize(100, 200)) << id;
    }
}

TEST_F(RenderToolFixture, AVersionBeyondTheStoreIsRefused)
{
    const QString store = folder.filePath("textdata.xml");
    test::write_file(store, "<data><small><girsa/><girsa/><girsa/></small></data>");
    struct Case {
        QStringList store_arguments;
        const char* version;
        QByteArray err;  // empty: drawn
    };
    // Versions count from 1, so 3 is the last one in this store and 4 the first beyond it. Without
    // --store the tool counts one version, which moves the limit to 2.
    const QList<Case> cases = {
        {{"--store", store}, "3", ""},
        {{"--store", store}, "4", "tarvelo-render: version 4 does not exist (the store holds 3)\n"},
        {{}, "1", ""},
        {{}, "2", "tarvelo-render: version 2 does not exist (the store holds 1)\n"},
    };
    for (const Case& c : cases) {
        const QString out = folder.filePath("cover.png");
        QFile::remove(out);
        const QStringList arguments{"--template", template_path, "--out", out, "--version", c.version};
        const ToolRun run = run_render(arguments + c.store_arguments);
        EXPECT_EQ(run.exit_code, c.err.isEmpty() ? 0 : 1) << c.version;
        EXPECT_EQ(run.err, c.err) << c.version;
        // A refused version must leave no output file, which the removal before the run makes
        // visible.
        EXPECT_EQ(QFile::exists(out), c.err.isEmpty()) << c.version;
    }
}
