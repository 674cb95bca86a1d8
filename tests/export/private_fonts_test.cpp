#include "export/private_fonts.h"
#include "support/test_files.h"

#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// A TrueType file of the system, found through fontconfig.
QString system_ttf(const QString& family)
{
    QProcess match;
    match.start("fc-match", {"--format=%{file}", family});
    match.waitForFinished();
    return QString::fromLocal8Bit(match.readAllStandardOutput());
}

}  // namespace

TEST(PrivateFonts, AFolderWithoutTtfFilesAddsNothing)
{
    QTemporaryDir folder;
    test::write_file(folder.filePath("readme.txt"), "not a font");
    test::write_file(folder.filePath("font.otf.bak"), "not a font");
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(add_private_fonts(folder.path()).empty());
    EXPECT_EQ(QFontDatabase::families(), families);
}

TEST(PrivateFonts, RegistersEveryUsableTtfAndRemovesThemAgain)
{
    QTemporaryDir folder;
    const QString source = system_ttf("DejaVu Sans");
    ASSERT_TRUE(source.endsWith(".ttf")) << source.toStdString();
    ASSERT_TRUE(QFile::copy(source, folder.filePath("cover face.ttf")));
    test::write_file(folder.filePath("broken.ttf"), "not a font");

    std::vector<int> ids = add_private_fonts(folder.path());
    ASSERT_EQ(ids.size(), 1u);
    const int id = ids[0];
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"DejaVu Sans"});

    remove_private_fonts(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).isEmpty());
}
