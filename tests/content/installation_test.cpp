// The installed program: a desktop entry that desktop environments accept,
// and a program folder under the prefix that works from wherever it lies.
#include "bundled_content.h"
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tarvelo::test::bundled_templates;
using tarvelo::test::program_folder;
using tarvelo::test::run_program;
using tarvelo::test::ToolRun;

namespace {

// The dark pixels of the top rows of a picture: how many, and where.
struct Ink {
    int pixels = 0;
    QRect box;
};

Ink ink_of(const QImage& picture, int rows)
{
    Ink ink;
    for (int y = 0; y < std::min(rows, picture.height()); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                ++ink.pixels;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

}  // namespace

TEST(Installation, DesktopEntryPassesValidation)
{
    const QString entry = QStringLiteral(TARVELO_BUILD_DIR "/packaging/tarvelo.desktop");
    ASSERT_TRUE(QFileInfo::exists(entry));
    const ToolRun validate = run_program("desktop-file-validate", {entry});
    const std::string said = (validate.out + validate.err).toStdString();
    EXPECT_EQ(validate.exit_code, 0) << said;
    EXPECT_TRUE(said.empty()) << said;
}

TEST(Installation, InstalledCopyDrawsFromItsOwnProgramFolder)
{
    QTemporaryDir prefix;
    const ToolRun install = run_program(TARVELO_CMAKE, {"--install", TARVELO_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(install.exit_code, 0) << install.err.toStdString();

    const QDir installed(prefix.filePath("lib/tarvelo"));
    for (const char* file : {"tarvelo", "tarvelo-render", "edition.xml", "preload.html", "trvdb.sqlite",
                             "lmdb.sqlite", "images/hitarea.png", "images/pointer.png",
                             "temppic/barcode.png"})
        EXPECT_TRUE(installed.exists(file)) << file;
    EXPECT_EQ(installed.entryList({"*.ttf"}).size(), QDir(program_folder()).entryList({"*.ttf"}).size());
    for (const char* file : {"bin/tarvelo", "share/applications/tarvelo.desktop",
                             "share/icons/hicolor/scalable/apps/tarvelo.svg",
                             "share/icons/hicolor/256x256/apps/tarvelo.png"})
        EXPECT_TRUE(QFileInfo::exists(prefix.filePath(file))) << file;

    // Through the launcher on the PATH: the masthead and the fixed picture come
    // from the installed program folder, not from the build tree.
    // Each edition draws from its own database.
    for (const auto& bundled : bundled_templates()) {
        const QString template_path = installed.filePath("templates/" + bundled.name + ".xml");
        ASSERT_TRUE(QFileInfo::exists(template_path)) << bundled.name.toStdString();
        for (const QString edition : {"Tarvelo", "Lumiset"}) {
            const ToolRun render =
                run_program(prefix.filePath("bin/tarvelo-render"),
                    {"--template", template_path, "--edition", edition, "--out",
                     prefix.filePath(bundled.name + edition + ".png")});
            EXPECT_EQ(render.exit_code, 0) << bundled.name.toStdString() << " in " << edition.toStdString() << ": "
                                           << render.err.toStdString();
        }
    }
}

// The web pane switches between these two blocks by their ids.
TEST(Installation, StartPageCarriesBothStatusBlocks)
{
    QFile page(QDir(program_folder()).filePath("preload.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("id=\"stat1\""));
    EXPECT_TRUE(html.contains("id=\"stat2\""));
}

// The program folder's fonts are all tarvelo-render needs: with fontconfig
// knowing no font at all, the bundled faces draw exactly as installed ones.
TEST(Installation, RenderToolDrawsTheBundledFacesWithoutSystemFonts)
{
    QTemporaryDir folder;
    const QString template_path = folder.filePath("faces.xml");
    tarvelo::test::write_file(template_path, R"(<template id="faces"><paper><align>ltr</align></paper>
        <dimension width="6000" height="3000"/><objects>
        <object num="1" objtype="fixtext"><objdim left="0" top="0" width="6000" height="2000" angel="0"/>
          <shura fontcolor="0" font="Comfortaa" fontsize="30" fstyle="bold" charset="0" align="left">Wavy</shura>
          <shura fontcolor="0" font="Frank Ruehl CLM" fontsize="30" fstyle="bold" charset="177" align="left">אופק</shura>
        </object></objects></template>)");
    const QString no_fonts = folder.filePath("fonts.conf");
    tarvelo::test::write_file(no_fonts, "<?xml version=\"1.0\"?><fontconfig></fontconfig>");

    const auto render = [&](const QString& out, bool system_fonts) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!system_fonts)
            environment.insert("FONTCONFIG_FILE", no_fonts);
        const QString path = folder.filePath(out);
        const auto run = tarvelo::test::run_tool(
            "tarvelo-render", {"--template", template_path, "--out", path, "--program-folder", program_folder()},
            environment);
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        return QImage(path);
    };
    const QImage with_system_fonts = render("system.png", true);
    const QImage alone = render("alone.png", false);
    // Above the closing line, whose face is not a bundled one. The system's
    // hinting rules go with its configuration, so the glyphs may differ by a
    // pixel; a face that is missing draws boxes of another size altogether.
    const Ink expected = ink_of(with_system_fonts, 2000 / 15);
    const Ink found = ink_of(alone, 2000 / 15);
    ASSERT_GT(expected.pixels, 0);
    EXPECT_NEAR(found.pixels, expected.pixels, expected.pixels / 10);
    EXPECT_NEAR(found.box.left(), expected.box.left(), 2);
    EXPECT_NEAR(found.box.right(), expected.box.right(), 2);
    EXPECT_NEAR(found.box.top(), expected.box.top(), 2);
    EXPECT_NEAR(found.box.bottom(), expected.box.bottom(), 2);
}
