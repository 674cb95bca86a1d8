/*
 * Registers the fonts of a folder with Qt in three ways: all of them at once, on demand by family
 * name with the help of an index file, and prepared ahead on another thread. Real faces are
 * located through fontconfig and copied into temporary folders, next to files that only pretend to
 * be fonts. Qt's font database is shared by the whole process, so the tests compare its state
 * before and after or go by the ids returned.
 */
#include "export/private_fonts.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using namespace tarvelo;

namespace {

// A TrueType file of the system, found through fontconfig.
QString system_ttf(const QString& family)
{
    // fc-match answers with the nearest face when the family isn't installed, and the output is
    // empty if the program can't be started. Callers therefore check the ending or that the copy
    // succeeded.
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
    // Kept apart, because remove_private_fonts empties the vector and the id is needed afterwards
    // to show that its families are gone.
    const int id = ids[0];
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"DejaVu Sans"});

    remove_private_fonts(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).isEmpty());
}

// Two private faces, and the index of a first run that drew with one of them.
class FontsOnDemand : public testing::Test {
protected:
    // Runs before each test on a new fixture, so every test begins with intact fonts and no index
    // file.
    void SetUp() override
    {
        for (const auto& [family, name] : {std::pair{"DejaVu Sans", "sans.ttf"}, std::pair{"DejaVu Serif", "serif.ttf"}}) {
            const QString source = system_ttf(family);
            ASSERT_TRUE(source.endsWith(".ttf")) << source.toStdString();
            ASSERT_TRUE(QFile::copy(source, folder.filePath(name)));
        }
        test::write_file(folder.filePath("broken.ttf"), "not a font");
    }

    QTemporaryDir folder;
    QTemporaryDir workspace;
    // Must stay below workspace: members are initialised in the order they are declared, and this
    // one uses it.
    QString index_path = workspace.filePath("fontindex.txt");
};

TEST_F(FontsOnDemand, TheIndexLetsALaterRunReadOnlyTheFilesOfTheFacesItNames)
{
    PrivateFontsOnDemand first(folder.path(), index_path);
    // The lower-case name must still find DejaVu Serif, and a family that no file here has does no
    // harm. The index records every ttf file, including those not asked for.
    first.add_families({"dejavu serif", "Liberation Sans"});
    const QByteArray index = test::read_file(index_path);
    EXPECT_TRUE(index.contains("serif.ttf\t")) << index.toStdString();
    EXPECT_TRUE(index.contains("\tDejaVu Sans\n")) << index.toStdString();
    EXPECT_TRUE(index.contains("broken.ttf\t")) << "a file that is no font is not read again";

    // A file the index knows as it is on disk is not opened: garbage of the
    // same size and time goes unnoticed, and the index stays as it was.
    const QString sans = folder.filePath("sans.ttf");
    // Read before the file is rewritten, as writing sets a new time; it is put back below so that
    // size and time both match the index.
    const QDateTime modified = QFileInfo(sans).lastModified();
    test::write_file(sans, QByteArray(QFileInfo(sans).size(), 'x'));
    QFile touched(sans);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(modified, QFileDevice::FileModificationTime));
    touched.close();
    PrivateFontsOnDemand later(folder.path(), index_path);
    later.add_families({"DejaVu Serif"});
    EXPECT_EQ(test::read_file(index_path), index);

    // Changed on disk, it is read again and found to be no font any more.
    test::write_file(sans, "short");
    // Five bytes instead of the font's size, so the index entry no longer fits the file.
    PrivateFontsOnDemand after_change(folder.path(), index_path);
    after_change.add_families({"DejaVu Serif"});
    EXPECT_FALSE(test::read_file(index_path).contains("\tDejaVu Sans\n"));
}

TEST_F(FontsOnDemand, AnUnreadableOrMissingIndexOnlyCostsAReading)
{
    // Tabs and a line end as in a real index, around bytes that are neither a file name nor valid
    // UTF-8. The index must be replaced by a good one.
    test::write_file(index_path, QByteArray("\x01\x02garbage\t\t\n\xff\xfe", 14));
    PrivateFontsOnDemand fonts(folder.path(), index_path);
    fonts.add_families({"DejaVu Serif"});
    EXPECT_TRUE(test::read_file(index_path).contains("serif.ttf\t"));

    PrivateFontsOnDemand without_workspace(folder.path(), QString());
    without_workspace.add_families({"DejaVu Sans"});  // registers, keeps nothing
}

TEST(PrivateFonts, FontsPreparedOnAnotherThreadGoToTheNextRegistrationOfTheirFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(system_ttf("DejaVu Sans"), folder.filePath("face.ttf")));
    // Joined at once, so the preparation is complete before the folder's fonts are asked for.
    std::thread([&] { prepare_private_fonts(folder.path()); }).join();

    QTemporaryDir other;
    EXPECT_TRUE(add_private_fonts(other.path()).empty()) << "another folder's fonts are not handed over";
    std::vector<int> prepared = add_private_fonts(folder.path());
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(prepared[0]), QStringList{"DejaVu Sans"});
    // The first registration is still in place here, so a different id shows that the file was
    // registered anew.
    std::vector<int> again = add_private_fonts(folder.path());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], prepared[0]) << "handed over once only";
    remove_private_fonts(prepared);
    remove_private_fonts(again);
}
