/*
 * Checks what a click on putpic leaves behind: the JPEG in host.folder, the framing record beside
 * it, the name in the document store and the counts of edits and redraws. The commit tests write a
 * source picture, open the editor on it, click and then read the folder and the store, both
 * supplied by the PicEditTest fixture. Naming matters throughout, since a commit has to find a
 * name that is free in two folders. Cancelled and failed commits must leave the store and the
 * counts as they were.
 */
#include "picedit_fixture.h"

#include "model/paths.h"
#include "imaging/framing_record.h"
#include "pictureeditor/framed_picture_name.h"
#include "support/test_files.h"
#include "widgets/tag.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <set>

namespace tarvelo::test {
namespace {

TEST(FramedPictureName, TakesTheSourceNameUpToItsFirstDotAndNeverATakenName)
{
    struct Case {
        const char* source;
        std::set<QString> taken;
        const char* name;
    };
    // The part before the first dot is kept and the ending is .jpg whatever the source had, so
    // summer.day.png gives summer.jpg. A taken name gets _new, then _new2, then _new3. A name that
    // starts with a dot has nothing before it, which leaves just .jpg and then _new.jpg.
    const Case cases[] = {
        {"/photos/cat.jpg", {}, "cat.jpg"},
        {"/photos/cat.jpg", {"cat.jpg"}, "cat_new.jpg"},
        {"/photos/cat.png", {"cat.jpg", "cat_new.jpg"}, "cat_new2.jpg"},
        {"/photos/cat.png", {"cat.jpg", "cat_new.jpg", "cat_new2.jpg"}, "cat_new3.jpg"},
        {"/photos/summer.day.png", {}, "summer.jpg"},
        {"/photos/noext", {}, "noext.jpg"},
        {"/photos/.hidden.png", {}, ".jpg"},
        {"/photos/.hidden.png", {".jpg"}, "_new.jpg"},
        // A backslash would make the stored name read as a path.
        {"/photos/a\\b.png", {}, "a_b.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(framed_picture_name(c.source, [&](const QString& name) { return c.taken.count(name) > 0; }),
                  c.name)
            << c.source;
    }
}

TEST_F(PicEditTest, ACommitWritesTheFramedJpegRecordsItsNameAndRedrawsTheCover)
{
    const QString source = write_picture("cat.jpg", quadrants(900, 900));
    open_editor(source);
    editor->findChild<QPushButton*>("putpic")->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(temppic_files(), QStringList({"cat.jpg", "cat.jpg.framing.xml"}));
    QImageReader written(host.folder + "/cat.jpg");
    EXPECT_EQ(written.format(), "jpeg");
    EXPECT_EQ(written.size(), QSize(300, 200));
    EXPECT_EQ(stored_picture(), "cat.jpg");
    EXPECT_EQ(host.edits, 1);
    EXPECT_EQ(host.redraws, 1);
    // Kept to compare at the end: the two later commits of the same source must leave these bytes
    // alone.
    const QByteArray first = read_file(host.folder + "/cat.jpg");

    // The same source again, then with a name taken in the other temppic.
    open_editor(source);
    editor->findChild<QPushButton*>("putpic")->click();
    EXPECT_EQ(stored_picture(), "cat_new.jpg");
    // This is the folder under appdata_dir, not host.folder. cat_new2.jpg is taken only here, yet
    // the third commit has to pass over it and use cat_new3.jpg.
    QDir().mkpath(temppic_folder(app.appdata_dir));
    write_file(temppic_folder(app.appdata_dir) + "/cat_new2.jpg", "named by a stored version");
    open_editor(source);
    editor->findChild<QPushButton*>("putpic")->click();
    EXPECT_EQ(stored_picture(), "cat_new3.jpg");
    EXPECT_EQ(temppic_files(), QStringList({"cat.jpg", "cat.jpg.framing.xml", "cat_new.jpg",
                                            "cat_new.jpg.framing.xml", "cat_new3.jpg", "cat_new3.jpg.framing.xml"}));
    EXPECT_EQ(read_file(host.folder + "/cat.jpg"), first);
}

TEST_F(PicEditTest, ALinkInTemppicIsATakenNameAndNothingIsWrittenThroughIt)
{
    const QString source = write_picture("cat.jpg", quadrants(900, 900));
    const QString elsewhere = root.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    QDir().mkpath(temppic_folder(app.appdata_dir));
    write_file(elsewhere + "/kept.jpg", "someone else's file");
    // The link's target does not exist, so QFile::exists would call the name free, and writing to
    // it would create missing.jpg in the other folder. The link itself has to count as taken.
    ASSERT_TRUE(QFile::link(elsewhere + "/missing.jpg", host.folder + "/cat.jpg"));
    ASSERT_TRUE(QFile::link(elsewhere + "/kept.jpg", host.folder + "/cat_new.jpg"));
    ASSERT_TRUE(QFile::link(elsewhere + "/gone.jpg", temppic_folder(app.appdata_dir) + "/cat_new2.jpg"));
    open_editor(source);
    editor->findChild<QPushButton*>("putpic")->click();
    EXPECT_EQ(stored_picture(), "cat_new3.jpg");
    // A write through either dangling link would add missing.jpg or gone.jpg to this list.
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList({"kept.jpg"}));
    EXPECT_EQ(read_file(elsewhere + "/kept.jpg"), "someone else's file");
}

TEST_F(PicEditTest, TheCommittedPictureHasTheObjectsPixelSizeWhateverTheFraming)
{
    use_object(4515, 2985);  // 301 x 199 pixels
    const QString source = write_picture("wide.png", quadrants(2000, 500));
    struct Case {
        int mode;
        int zoom;
    };
    // The odd pixel size lets a rounding slip of one pixel show, whether the photo is stretched
    // (0), fitted to the height (1) or fitted to the width (2).
    for (const Case c : {Case{0, 10}, Case{1, 10}, Case{1, 5}, Case{2, 10}, Case{2, 3}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " zoom " << c.zoom);
        open_editor(source);
        editor->picstat_Click(c.mode);
        move_bar("zoom", c.zoom);
        editor->findChild<QPushButton*>("putpic")->click();
        // Each pass commits the same source again and gets a new name, so the file to measure is
        // the one the store names now.
        EXPECT_EQ(QImageReader(host.folder + "/" + stored_picture()).size(), QSize(301, 199));
    }
}

TEST_F(PicEditTest, APictureThatCannotBeWrittenIsNotRecordedAndTheEditorStaysOpen)
{
    const QString blocked = root.filePath("blocked");
    write_file(blocked, "a file where the folder should be");
    // An empty folder name and a path that is a plain file are two ways for the write to fail.
    for (const QString& folder : {QString(), blocked}) {
        SCOPED_TRACE(folder.toStdString());
        // Cleared for each pass, since exactly one message is expected from each.
        answers.calls.clear();
        host.folder = folder;
        // A JPEG of many pixels is still being decoded in full when the commit waits for it.
        open_editor(write_picture("cat.jpg", quadrants(2400, 1600)));
        editor->findChild<QPushButton*>("putpic")->click();
        QCoreApplication::processEvents();  // the word that the decoding has ended comes after the wait
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(stored_picture(), "nopic2");
        EXPECT_EQ(host.edits, 0);
        EXPECT_EQ(host.redraws, 0);
        const auto messages = answers.calls_of("message");
        ASSERT_EQ(messages.size(), 1u);
        // The window's own words (its putpic Tag), then the reason.
        const QString said = tag(editor->findChild<QPushButton*>("putpic")) + "\n";
        EXPECT_TRUE(messages[0].text.startsWith(said));
        // Longer than the fixed words, so a reason really follows them.
        EXPECT_GT(messages[0].text.size(), said.size());
    }
}

TEST_F(PicEditTest, CancelAfterAdjustmentsLeavesFilesAndStoreUntouched)
{
    open_editor(write_picture("cat.png", quadrants(600, 400)));
    editor->findChild<QToolBar*>("Picbar")->findChild<QAction*>("morebright")->trigger();
    editor->findChild<QPushButton*>("cansul")->click();
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(temppic_files().isEmpty());
    EXPECT_EQ(stored_picture(), "nopic2");
    EXPECT_EQ(host.edits, 0);
    EXPECT_EQ(host.redraws, 0);
}

// Beside the JPEG the commit keeps how the photo was framed, so a finer
// drawing frames the same part of it again, mirrored and adjusted alike.
TEST_F(PicEditTest, ACommitKeepsHowThePhotoWasFramedBesideTheJpeg)
{
    const QString source = write_picture("wide.png", quadrants(1200, 600));
    open_editor(source);
    editor->picstat_Click(1);  // fit to height: a window 900 wide, centred
    editor->flip_Click();
    editor->Picbar_ButtonClick("lessbright");
    editor->Picbar_ButtonClick("reset");
    editor->Picbar_ButtonClick("morecont");
    editor->findChild<QPushButton*>("putpic")->click();
    const QString framed = host.folder + "/" + stored_picture();

    const std::optional<FramingRecord> record = read_framing_record(framing_record_path(framed));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->source, QFileInfo(source).absoluteFilePath());
    EXPECT_EQ(record->source_size, QSize(1200, 600));
    // Fit to height makes the window 600 high and 600 x 1.5 = 900 wide, which leaves (1200 - 900)
    // / 2 = 150 on the left.
    EXPECT_EQ(record->window, QRectF(150, 0, 900, 600));
    EXPECT_EQ(record->position_mode, 1);
    // The reset dropped the brightness step made before it, and the flip is not listed as a step,
    // so the contrast change stands alone.
    EXPECT_EQ(record->steps, (std::vector<FramingStep>{{FramingStep::Kind::contrast, 20}}));

    // Framed again from the photo at twice the size: the JPEG's picture, finer.
    const FramedFromSource again = frame_from_source(*record, QSize(600, 400), ImageComponent::max_pixels);
    ASSERT_TRUE(again.picture) << again.failure.toStdString();
    const QImage jpeg(framed);
    // The points lie clear of the lines where the quadrants meet, x 150 and y 100 in the JPEG,
    // because scaling and compression blend the colours there. Each is doubled for the picture of
    // twice the size.
    for (const QPoint at : {QPoint(20, 20), QPoint(280, 20), QPoint(20, 180), QPoint(280, 180), QPoint(140, 80)})
        EXPECT_TRUE(near_colour(again.picture->pixel(at * 2), jpeg.pixel(at))) << at.x() << "," << at.y();
}

}  // namespace
}  // namespace tarvelo::test
