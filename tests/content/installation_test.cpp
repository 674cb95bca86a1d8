// The installed program: a desktop entry that desktop environments accept,
// and a program folder under the prefix that works from wherever it lies.
#include "bundled_content.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tarvelo::test::bundled_templates;
using tarvelo::test::program_folder;

namespace {

struct ProcessRun {
    int exit_code = -1;
    QString output;
};

ProcessRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

}  // namespace

TEST(Installation, DesktopEntryPassesValidation)
{
    const QString entry = QStringLiteral(TARVELO_BUILD_DIR "/packaging/tarvelo.desktop");
    ASSERT_TRUE(QFileInfo::exists(entry));
    const ProcessRun validate = run("desktop-file-validate", {entry});
    EXPECT_EQ(validate.exit_code, 0) << validate.output.toStdString();
    EXPECT_TRUE(validate.output.isEmpty()) << validate.output.toStdString();
}

TEST(Installation, InstalledCopyDrawsFromItsOwnProgramFolder)
{
    QTemporaryDir prefix;
    const ProcessRun install = run(TARVELO_CMAKE, {"--install", TARVELO_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(install.exit_code, 0) << install.output.toStdString();

    const QDir installed(prefix.filePath("lib/tarvelo"));
    for (const char* file : {"tarvelo", "tarvelo-render", "edition.xml", "preload.html", "trvdb.sqlite",
                             "lmdb.sqlite", "images/nopic.png", "images/hitarea.png", "images/pointer.png",
                             "temppic/barcode.png"})
        EXPECT_TRUE(installed.exists(file)) << file;
    EXPECT_EQ(installed.entryList({"*.ttf"}).size(), QDir(program_folder()).entryList({"*.ttf"}).size());
    for (const char* file : {"bin/tarvelo", "share/applications/tarvelo.desktop",
                             "share/icons/hicolor/scalable/apps/tarvelo.svg",
                             "share/icons/hicolor/256x256/apps/tarvelo.png"})
        EXPECT_TRUE(QFileInfo::exists(prefix.filePath(file))) << file;

    // Through the launcher on the PATH: the masthead and the fixed picture come
    // from the installed program folder, not from the build tree.
    for (const auto& bundled : bundled_templates()) {
        const QString template_path = installed.filePath("templates/" + bundled.name + ".xml");
        ASSERT_TRUE(QFileInfo::exists(template_path)) << bundled.name.toStdString();
        const ProcessRun render = run(prefix.filePath("bin/tarvelo-render"),
                               {"--template", template_path, "--out", prefix.filePath(bundled.name + ".png")});
        EXPECT_EQ(render.exit_code, 0) << bundled.name.toStdString() << ": " << render.output.toStdString();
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
