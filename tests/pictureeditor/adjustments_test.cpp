#include "picedit_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>
#include <string>
#include <vector>

namespace tarvelo::test {
namespace {

// Far enough from 0 and 255 for two brightness steps up to be taken back exactly; a clipped
// channel would not return to its old value.
const QRgb grey = qRgb(100, 100, 100);

QImage flat(QRgb colour)
{
    // Twice the committed picture's 300 x 200 each way, so both have the same proportions.
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

void click_picbar(const PicEdit& editor, const char* key)
{
    // trigger() acts like a press of the button, and the key is matched with its letter case.
    editor.findChild<QToolBar*>("Picbar")->findChild<QAction*>(key)->trigger();
}

TEST_F(PicEditTest, TheToolbarHoldsItsButtonsInOrder)
{
    open_editor(write_picture("grey.png", flat(grey)));
    QStringList keys;
    QStringList captions;
    for (QAction* action : editor->findChild<QToolBar*>("Picbar")->actions()) {
        keys << action->objectName();
        captions << action->text();
    }
    EXPECT_EQ(keys, QStringList({"reset", "morebright", "lessbright", "morecont", "lesscont", "sepia", "EdgeDetect"}));
    // The two brightness buttons share a caption, as do the two for contrast, so only the keys
    // checked above tell them apart.
    EXPECT_EQ(captions, QStringList({"איפוס", "בהירות", "בהירות", "ניגודיות", "ניגודיות", "גוון", "קצוות"}));
    EXPECT_EQ(editor->findChild<QCheckBox*>("flip")->text(), "הפוך תמונה");
}

TEST_F(PicEditTest, AdjustmentsAccumulateOnThePictureAndResetUndoesThem)
{
    open_editor(write_picture("grey.png", flat(grey)));
    // The middle of the 300 x 200 frame.
    const QRgb before = framed_at(150, 100);
    click_picbar(*editor, "morebright");
    const QRgb brighter = framed_at(150, 100);
    EXPECT_GT(qRed(brighter), qRed(before) + 30);
    click_picbar(*editor, "morebright");
    EXPECT_GT(qRed(framed_at(150, 100)), qRed(brighter) + 30);
    // Two steps up and one down must give exactly the colour of one step up, and one more down the
    // original, so no rounding may build up along the way.
    click_picbar(*editor, "lessbright");
    EXPECT_EQ(framed_at(150, 100), brighter);
    click_picbar(*editor, "lessbright");
    EXPECT_EQ(framed_at(150, 100), before);

    // They survive a change of mode and zoom, which only move the window.
    click_picbar(*editor, "lesscont");
    const QRgb flatter = framed_at(150, 100);
    EXPECT_NE(flatter, before);
    editor->picstat_Click(0);
    EXPECT_EQ(framed_at(150, 100), flatter);
    click_picbar(*editor, "reset");
    EXPECT_EQ(framed_at(150, 100), before);
    // None of these adjustments may open a dialog.
    EXPECT_EQ(answers.calls.size(), 0u);
}

// A camera photo opens from a copy for the preview, which the copy with the
// object's pixels replaces once the full photo is there: whichever comes
// first, a reset goes back to the photo as loaded, not to a changed copy.
TEST_F(PicEditTest, AResetSoonAfterOpeningABigPhotoShowsItAsLoaded)
{
    use_object(11906, 13070);
    open_editor(write_picture("camera.jpg", flat(grey).scaled(4800, 3200)));
    click_picbar(*editor, "morebright");
    (void)editor->work_image();  // the full photo, brighter
    click_picbar(*editor, "reset");
    EXPECT_TRUE(near_colour(framed_at(400, 400), grey, 6)) << std::hex << framed_at(400, 400);
}

TEST_F(PicEditTest, TheTintAsksForAColourAndACancelChangesNothing)
{
    open_editor(write_picture("grey.png", flat(grey)));
    const QRgb before = framed_at(150, 100);
    // The first question is cancelled and the second answered. The colour has red in its lowest
    // byte, so 0x0000FF is pure red, as the last check confirms.
    answers.colour_answers = {std::nullopt, 0x0000FF};
    click_picbar(*editor, "sepia");
    EXPECT_EQ(framed_at(150, 100), before);
    // The cancel must leave the work image itself alone, not just the frame.
    EXPECT_EQ(editor->work_image().GetPicture()->pixel(10, 10), grey);
    click_picbar(*editor, "sepia");
    const auto asked = answers.calls_of("colour");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "0");  // starting from black
    const QRgb tinted = framed_at(150, 100);
    EXPECT_GT(qRed(tinted), qBlue(tinted) + 40);
}

TEST_F(PicEditTest, EdgesAndAnUnknownKeyRepaintFromTheWorkImage)
{
    // Black on the left and white on the right, meeting at x = 300, which is x = 150 in the frame.
    QImage halves = flat(qRgb(0, 0, 0));
    for (int y = 0; y < 400; ++y)
        for (int x = 300; x < 600; ++x)
            halves.setPixel(x, y, qRgb(255, 255, 255));
    open_editor(write_picture("halves.png", halves));
    click_picbar(*editor, "EdgeDetect");
    // Flat areas have no edges; the meeting of black and white has.
    EXPECT_EQ(framed_at(60, 40), qRgb(255, 255, 255));
    // Edges are drawn dark on white, so the meeting has to be clearly darker than the flat areas.
    EXPECT_LT(qGray(framed_at(150, 50)), 160);
    // An unknown key must leave the drawn edges in place: the flat area, black in the source, is
    // still white.
    editor->Picbar_ButtonClick("edgedetect");  // keys compare with their letter case
    EXPECT_EQ(framed_at(60, 40), qRgb(255, 255, 255));
}

// The clicks come faster than the full photo follows them: the screen shows
// each at once, and the commit is what they make of the full photo in order.
TEST_F(PicEditTest, TheCommitIsTheChangesInTheirOrderOnTheFullPhotoHoweverFastTheyCame)
{
    struct Case {
        const char* name;
        std::vector<const char*> clicks;  // "flip" is the check box
        // Along one row of the committed picture, where the difference shows.
        std::vector<QPoint> probes;
        int tolerance;
    };
    std::vector<QPoint> across_the_meeting;
    // 21 points on row 50, on both sides of the meeting at x = 150. A line drawn too wide or in
    // the wrong place differs from the reference at some of them.
    for (int x = 130; x <= 170; x += 2)
        across_the_meeting.push_back({x, 50});
    const Case cases[] = {
        // Brightness and contrast clip, the tint works on lightness: the order shows in the colours.
        {"colours",
         {"morebright", "flip", "reset", "sepia", "morecont", "lessbright", "flip", "morecont", "flip"},
         {{40, 30}, {260, 30}, {40, 170}, {260, 170}},
         8},
        // Edges drawn at full size are thin lines; from the screen's copy they would be wide.
        {"edges", {"flip", "EdgeDetect"}, across_the_meeting, 12},
    };
    const QString source = write_picture("photo.jpg", quadrants(2400, 1600));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_editor(source);
        // The smallest window, around the meeting of the quadrants.
        move_bar("zoom", 2);
        // The window is 480 x 320 photo pixels, so starting at 960, 640 puts its centre at 1200,
        // 800, where the four quadrants of the 2400 x 1600 photo meet.
        move_bar("scrollh", 960);
        move_bar("scrollv", 640);
        answers.colour_answers = {0x3C6EA0};
        ImageComponent expected;
        // ImageComponent's calls return an error when they fail, so a false result means success.
        ASSERT_FALSE(expected.LoadFile(source));
        for (const char* click : c.clicks) {
            // One side is made a std::string so that the text is compared and not two pointers.
            if (click == std::string("flip")) {
                editor->findChild<QCheckBox*>("flip")->click();
                ASSERT_FALSE(expected.FlipImage());
            } else {
                click_picbar(*editor, click);
                const std::string key = click;
                // Keys not listed here end up at DetectEdges, so a new key in the click lists
                // needs its own branch. The steps of 20 have to match what the toolbar buttons
                // apply.
                ImageResult failed = key == "reset"        ? expected.ResetImage()
                                     : key == "morebright" ? expected.Brightness(20)
                                     : key == "lessbright" ? expected.Brightness(-20)
                                     : key == "morecont"   ? expected.Contrast(20)
                                     : key == "sepia"      ? expected.Tint(100, 0x3C6EA0)
                                                           : expected.DetectEdges();
                ASSERT_FALSE(failed);
            }
        }
        // All changes are made on the full photo first, and only then is the window cut out and
        // reduced to 300 x 200.
        const QImage reference = *expected.GetPicture(QRectF(960, 640, 480, 320), QSize(300, 200));
        // Pressed without waiting, so the commit itself has to take in the changes still under
        // way.
        editor->findChild<QPushButton*>("putpic")->click();
        const QImage committed(host.folder + "/" + stored_picture());
        ASSERT_EQ(committed.size(), QSize(300, 200));
        for (const QPoint& at : c.probes) {
            EXPECT_TRUE(near_colour(committed.pixel(at), reference.pixel(at), c.tolerance))
                << at.x() << "," << at.y() << ": " << std::hex << committed.pixel(at) << " for " << reference.pixel(at);
        }
    }
}

// The work on the first photo may still be running: none of it reaches the second.
TEST_F(PicEditTest, AnotherPhotoLoadedWhileTheFirstIsWorkedOnStartsClean)
{
    // A large photo with several changes in a row, so work on it can still be pending when the
    // second one is loaded.
    open_editor(write_picture("first.jpg", quadrants(2400, 1600)));
    editor->findChild<QCheckBox*>("flip")->click();
    click_picbar(*editor, "morebright");
    click_picbar(*editor, "EdgeDetect");
    answers.file_answers = {write_picture("second.jpg", quadrants(1800, 1200))};
    editor->findChild<QPushButton*>("loadpic")->click();
    // Red at the top left means neither the mirror nor the adjustments carried over; mirrored, it
    // would be green.
    EXPECT_TRUE(near_colour(framed_at(40, 30), qRgb(255, 0, 0)));
    editor->findChild<QPushButton*>("putpic")->click();
    const QImage committed(host.folder + "/second.jpg");
    ASSERT_EQ(committed.size(), QSize(300, 200));
    // One point in each quadrant; the tolerance of 8 allows for JPEG losses.
    const std::pair<QPoint, QRgb> probes[] = {{{40, 30}, qRgb(255, 0, 0)},
                                              {{260, 30}, qRgb(0, 255, 0)},
                                              {{40, 170}, qRgb(0, 0, 255)},
                                              {{260, 170}, qRgb(255, 255, 255)}};
    for (const auto& [at, colour] : probes)
        EXPECT_TRUE(near_colour(committed.pixel(at), colour, 8)) << at.x() << "," << at.y();
}

TEST_F(PicEditTest, EveryFlipClickMirrorsAndLoadingAnotherFileDropsTheMirror)
{
    const QString first = write_picture("first.png", quadrants(600, 400));
    const QString second = write_picture("second.png", quadrants(900, 600));
    open_editor(first);
    auto* flip = editor->findChild<QCheckBox*>("flip");
    flip->click();
    EXPECT_TRUE(flip->isChecked());
    // Green belongs to the top right quadrant, so seeing it at the top left proves the mirroring.
    EXPECT_TRUE(near_colour(framed_at(10, 10), qRgb(0, 255, 0)));

    answers.file_answers = {second};
    editor->findChild<QPushButton*>("loadpic")->click();
    // The box stays checked while the new picture is not mirrored, so its state does not say how
    // the picture stands.
    EXPECT_TRUE(flip->isChecked());
    EXPECT_TRUE(near_colour(framed_at(10, 10), qRgb(255, 0, 0)));

    // The click unchecks the box and still mirrors: a click turns the picture over, whatever the
    // box then shows.
    flip->click();
    EXPECT_FALSE(flip->isChecked());
    EXPECT_TRUE(near_colour(framed_at(10, 10), qRgb(0, 255, 0)));
}

}  // namespace
}  // namespace tarvelo::test
