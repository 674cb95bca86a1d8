/*
 * Checks how the picture editor frames a photo for an object: the starting fit, zoom, scrolling,
 * dragging, the wheel, replaced or unreadable files, and the committed file. The cases open a
 * generated picture of known colours through the fixture, move a control, then read both the bars
 * and a few preview pixels, so a wrong offset shows up as a wrong colour. The bars hold the state:
 * position and zoom are read from them in picture pixels and tenths, and the preview is expected
 * to match what they say. The cases that commit compare the written file with the preview, with
 * known colours or with a separately rendered crop.
 */
#include "picedit_fixture.h"

#include "pictureeditor/scroll_limits.h"
#include "platform/screen.h"
#include "support/test_files.h"
#include "widgets/picture_boxes.h"
#include "widgets/tag.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace tarvelo::test {
namespace {

// These match the colours painted by banded_square and quadrants. White does double duty: it is
// the bottom right quadrant and also the canvas where no picture lies.
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb white = qRgb(255, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb magenta = qRgb(255, 0, 255);

// The radio buttons share one object name and differ only in their "Index" property, so a lookup
// by name alone could return the wrong one. Callers dereference the result at once; pass only a
// mode that exists: 0, 1 or 2.
QRadioButton* picstat(const PicEdit& editor, int mode)
{
    for (QRadioButton* option : editor.findChildren<QRadioButton*>("picstat")) {
        if (option->property("Index").toInt() == mode)
            return option;
    }
    return nullptr;
}

// The chosen mode is kept as text in the tag of Frame1: "0" stretched, "1" fitted to the height,
// "2" fitted to the width.
QString position_mode(const PicEdit& editor)
{
    return tag(editor.findChild<QGroupBox*>("Frame1"));
}

// A 1200 x 1200 picture on a 300 x 200 object. The ratio 1.5 gives a frame of 1200 x 800, which
// leaves 1200 - 800 = 400 rows to scroll, and the start is centred at 200.
TEST_F(PicEditTest, TheWorkedExampleFitsASquarePictureToTheWidthOfAWideObject)
{
    PicEdit& window = open_editor(write_picture("square.png", banded_square()));
    EXPECT_EQ(window.windowTitle(), "עצוב תמונה");
    EXPECT_DOUBLE_EQ(window.obj_w(), 300);
    EXPECT_EQ(window.obj_h(), 200);
    EXPECT_DOUBLE_EQ(window.obj_ratio(), 1.5);
    EXPECT_EQ(window.findChild<QLabel*>("siz")->text(), "300 X 200");
    // Same proportions as the object: 3135 x 1.5 = 4702.5.
    EXPECT_EQ(window.orginal_size_twips(), QSizeF(4702.5, 3135));
    EXPECT_DOUBLE_EQ(window.frame_w(), 1200);
    EXPECT_DOUBLE_EQ(window.frame_h(), 800);
    // The zoom bar runs backwards: its minimum, 10, is the whole frame and its maximum, 4, the
    // closest view. Code that assumes minimum < maximum breaks here.
    EXPECT_EQ(scroll_minimum(*bar("zoom")), 10);
    EXPECT_EQ(scroll_maximum(*bar("zoom")), 4);
    EXPECT_EQ(scroll_value(*bar("zoom")), 10);
    // The thumb starts at the left end: moving right zooms in.
    EXPECT_EQ(bar("zoom")->value(), bar("zoom")->minimum());

    EXPECT_EQ(position_mode(window), "2");
    EXPECT_TRUE(picstat(window, 2)->isChecked());
    EXPECT_EQ(scroll_maximum(*bar("scrollv")), 400);
    EXPECT_EQ(scroll_value(*bar("scrollv")), 200);
    EXPECT_EQ(scroll_value(*bar("scrollh")), 0);
    for (const char* name : {"scrollh", "scrollv", "zoom"})
        EXPECT_TRUE(bar(name)->isEnabled()) << name;

    // The band from row 200 to row 1000, scaled to 300 x 200.
    ASSERT_EQ(window.framed_picture().size(), QSize(300, 200));
    // Each preview row covers 800 / 200 = 4 picture rows. Row 0 shows rows 200 to 203, inside the
    // ten yellow ones, and row 199 shows 996 to 999, inside the magenta ones. An offset of a few
    // preview rows would already change the colour.
    EXPECT_TRUE(near_colour(framed_at(150, 0), yellow));
    EXPECT_TRUE(near_colour(framed_at(150, 100), green));
    EXPECT_TRUE(near_colour(framed_at(150, 199), magenta));
    EXPECT_FALSE(window.orginal()->persistent_image().isNull());

    // At 4 the window is 0.4 of the frame, 480 x 320, so the ranges grow to 1200 - 480 = 720 and
    // 1200 - 320 = 880. With the top still at row 200 the last preview row falls near row 518,
    // which is green, no longer magenta.
    move_bar("zoom", 4);
    EXPECT_FLOAT_EQ(window.zoom_factor(), 0.4f);
    EXPECT_EQ(bar("zoom")->value(), bar("zoom")->maximum());
    // The window is 480 x 320 and keeps its top-left corner.
    EXPECT_EQ(scroll_maximum(*bar("scrollh")), 720);
    EXPECT_EQ(scroll_maximum(*bar("scrollv")), 880);
    EXPECT_TRUE(near_colour(framed_at(150, 0), yellow));
    EXPECT_TRUE(near_colour(framed_at(150, 199), green));
}

// 600 x 400 has the ratio 1.5 of the object exactly. This is the tie between the two fits, and it
// goes to mode 1, with the frame covering the whole picture.
TEST_F(PicEditTest, APictureWithTheObjectsProportionsFitsToHeightWithNothingToScroll)
{
    PicEdit& window = open_editor(write_picture("exact.png", quadrants(600, 400)));
    EXPECT_EQ(position_mode(window), "1");
    EXPECT_EQ(scroll_maximum(*bar("scrollh")), 0);
    EXPECT_EQ(scroll_value(*bar("scrollh")), 0);
    EXPECT_EQ(scroll_maximum(*bar("zoom")), 6);
    EXPECT_TRUE(near_colour(framed_at(2, 2), red));
    EXPECT_TRUE(near_colour(framed_at(297, 197), white));
}

// The picture starts fitted to its width, so the click has to put the bars back to 0 and 10 as
// well as disable them. All four corner colours show that nothing is cropped.
TEST_F(PicEditTest, StretchedShowsTheWholePictureDistortedWithTheBarsDisabled)
{
    PicEdit& window = open_editor(write_picture("tall.png", quadrants(400, 1000)));
    picstat(window, 0)->click();
    EXPECT_EQ(position_mode(window), "0");
    for (const char* name : {"scrollh", "scrollv", "zoom"}) {
        EXPECT_FALSE(bar(name)->isEnabled()) << name;
        EXPECT_EQ(scroll_value(*bar(name)), std::string(name) == "zoom" ? 10 : 0) << name;
    }
    EXPECT_TRUE(near_colour(framed_at(5, 5), red));
    EXPECT_TRUE(near_colour(framed_at(294, 5), green));
    EXPECT_TRUE(near_colour(framed_at(5, 194), blue));
    EXPECT_TRUE(near_colour(framed_at(294, 194), white));
}

// Fitted to the height, the frame is 1200 x 1.5 = 1800 wide, so the range ends at 400 - 1800 =
// -1400 and the centre is -700.
TEST_F(PicEditTest, FitToHeightOnANarrowPictureLeavesUncoveredStripsBesideIt)
{
    PicEdit& window = open_editor(write_picture("narrow.png", quadrants(400, 1200)));
    EXPECT_EQ(position_mode(window), "2");
    picstat(window, 1)->click();
    // The frame is 1800 wide over a picture of 400: the range runs below 0.
    EXPECT_EQ(scroll_maximum(*bar("scrollh")), -1400);
    EXPECT_EQ(scroll_value(*bar("scrollh")), -700);
    EXPECT_EQ(bar("scrollh")->value(), (bar("scrollh")->minimum() + bar("scrollh")->maximum()) / 2);
    // The picture fills frame columns 700 to 1100 of 1800, which are preview columns 117 to 183,
    // with its colours meeting at 150. The white points lie outside that, at heights where the
    // picture itself has no white on that side.
    EXPECT_TRUE(near_colour(framed_at(120, 50), red));
    EXPECT_TRUE(near_colour(framed_at(170, 50), green));
    EXPECT_EQ(framed_at(10, 100), white);
    EXPECT_EQ(framed_at(290, 50), white);
}

// Focus is put on the commit button first, so that neither bar is the active control when the code
// sets its value.
TEST_F(PicEditTest, ValuesSetByCodeDoNotRepaintWhileTheUsersMovesDo)
{
    PicEdit& window = open_editor(write_picture("square.png", banded_square()));
    window.findChild<QPushButton*>("putpic")->setFocus();
    set_scroll_value(*bar("scrollv"), 0);
    set_scroll_value(*bar("zoom"), 4);
    EXPECT_FLOAT_EQ(window.zoom_factor(), 0.4f);
    // The zoom factor has already changed, yet the preview still shows the old band from yellow to
    // magenta: the bars moved without a repaint.
    EXPECT_TRUE(near_colour(framed_at(150, 0), yellow));
    EXPECT_TRUE(near_colour(framed_at(150, 199), magenta));

    // Dragging a thumb repaints whichever control is active.
    bar("scrollv")->setSliderDown(true);
    // The bar already stands at 0, and Qt sends no change signal for an equal value, so the step
    // goes to 1. The repaint then picks up the zoom set earlier as well: rows 1 to 320, red down
    // to green.
    set_scroll_value(*bar("scrollv"), 1);
    bar("scrollv")->setSliderDown(false);
    EXPECT_TRUE(near_colour(framed_at(150, 0), red));
    EXPECT_TRUE(near_colour(framed_at(150, 199), green));

    // Row 205 is still within the yellow rows 200 to 209; preview row 100 is 160 picture rows
    // further down, at 365, in the green.
    move_bar("scrollv", 205);
    EXPECT_TRUE(near_colour(framed_at(150, 0), yellow));
    EXPECT_TRUE(near_colour(framed_at(150, 100), green));
}

// The wheel gives a bar no focus; its moves are the user's all the same.
TEST_F(PicEditTest, TheWheelOverABarRepaintsAndTheCommitIsWhatThePreviewShowed)
{
    PicEdit& window = open_editor(write_picture("quadrants.png", quadrants(1200, 1200)));
    window.findChild<QPushButton*>("putpic")->setFocus();
    // Zoom has to come first: at 10 the frame is as wide as the picture, so scrollh has no range
    // and could not move.
    for (const char* name : {"zoom", "scrollh", "scrollv"}) {
        const int before = scroll_value(*bar(name));
        turn_wheel(bar(name), -1);
        EXPECT_NE(scroll_value(*bar(name)), before) << name;
    }
    // The preview has its own size on screen, so it is scaled to the object's 300 x 200 before
    // points are compared one to one.
    const QImage preview = window.orginal()->persistent_image().scaled(QSize(300, 200), Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation);
    window.findChild<QPushButton*>("putpic")->click();
    const QImage committed(host.folder + "/quadrants.jpg");
    ASSERT_EQ(committed.size(), QSize(300, 200));
    for (int y = 20; y < 200; y += 40) {
        for (int x = 30; x < 300; x += 60)
            EXPECT_TRUE(near_colour(preview.pixel(x, y), committed.pixel(x, y))) << x << "," << y;
    }
}

// Follows Qt's rules for mouse events: a move names no button and only reports those held, and a
// release no longer counts the released button as held.
void send_mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The move comes in two steps, so a handler that measures each step from the wrong point ends up
// with the wrong total.
void drag(QWidget* target, QPointF from, QPointF to)
{
    send_mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send_mouse(target, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send_mouse(target, QEvent::MouseMove, to, Qt::LeftButton);
    send_mouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// What the preview shows is what the bars hold: drawing again from them changes nothing.
void expect_drawn_from_the_bars(PicEdit& window)
{
    const QImage shown = window.framed_picture();
    window.draw_frame_view();
    EXPECT_EQ(window.framed_picture(), shown);
}

// The expected distances are pointer pixels times picture pixels per preview pixel, taken
// separately for width and height and rounded to whole bar values.
TEST_F(PicEditTest, DraggingThePreviewMovesThePhotoAsTheBarsDoAndStopsAtTheirEnds)
{
    PicEdit& window = open_editor(write_picture("quadrants.png", quadrants(1200, 1200)));
    move_bar("zoom", 7);  // a window of 840 x 560 at (0, 200)
    QWidget* preview = window.orginal();
    const double per_pixel = 840.0 / preview->width();
    // The photo moves left and up with the pointer: the window right and down.
    drag(preview, {200, 150}, {160, 120});
    EXPECT_EQ(scroll_value(*bar("scrollh")), std::lround(40 * per_pixel));
    EXPECT_EQ(scroll_value(*bar("scrollv")), 200 + std::lround(30 * 560.0 / preview->height()));
    expect_drawn_from_the_bars(window);

    // Past the ends the bars hold their limits, and so does the picture.
    drag(preview, {10, 10}, {preview->width() - 10.0, preview->height() - 10.0});
    EXPECT_EQ(scroll_value(*bar("scrollh")), 0);
    EXPECT_EQ(scroll_value(*bar("scrollv")), 0);
    EXPECT_TRUE(near_colour(framed_at(5, 5), qRgb(255, 0, 0)));
    expect_drawn_from_the_bars(window);

    // Stretched, the bars are disabled and a drag moves nothing.
    window.picstat_Click(0);
    drag(preview, {200, 150}, {10, 10});
    EXPECT_EQ(scroll_value(*bar("scrollh")), 0);
    EXPECT_EQ(scroll_value(*bar("scrollv")), 0);
}

TEST_F(PicEditTest, TheWheelOverThePreviewStepsTheZoomBar)
{
    PicEdit& window = open_editor(write_picture("square.png", banded_square()));
    const QImage whole = window.framed_picture();
    turn_wheel(window.orginal(), 1);
    EXPECT_EQ(scroll_value(*bar("zoom")), 9);
    EXPECT_NE(window.framed_picture(), whole);
    expect_drawn_from_the_bars(window);
    // Ten notches from 9 would pass the end; the bar stops at 4. The surplus is not remembered, so
    // six notches back reach 10 again and give exactly the first image.
    turn_wheel(window.orginal(), 10);  // held at the bar's end
    EXPECT_EQ(scroll_value(*bar("zoom")), 4);
    turn_wheel(window.orginal(), -6);
    EXPECT_EQ(scroll_value(*bar("zoom")), 10);
    EXPECT_EQ(window.framed_picture(), whole);
}

// A wide object's preview reaches past Frame2; its bar runs along all of it.
TEST_F(PicEditTest, TheHorizontalBarRunsAlongAWidePreviewOnEveryScreen)
{
    struct Case {
        QSize screen;
        QSize object_twips;
    };
    for (const Case& c : {Case{{800, 600}, {5400, 3000}}, Case{{1280, 1024}, {7006, 4800}}}) {
        SCOPED_TRACE(c.screen.width());
        const ScopedScreenSize size(c.screen);
        use_object(c.object_twips.width(), c.object_twips.height());
        open_editor(write_picture("square.png", banded_square()));
        const QRect preview = editor->orginal()->geometry();
        EXPECT_GT(preview.right(), editor->findChild<QFrame*>("Frame2")->geometry().right());
        QScrollBar* scrollh = bar("scrollh");
        const QRect along(scrollh->mapTo(editor.get(), QPoint(0, 0)), scrollh->size());
        // The bar and the preview have different parents, so the bar's corner is mapped to editor
        // coordinates before the edges are compared.
        EXPECT_EQ(along.left(), preview.left());
        EXPECT_EQ(along.right(), preview.right());
        // Qt clips a child widget to its parent, so a bar of the right length would still be cut
        // off if it stuck out.
        EXPECT_TRUE(scrollh->parentWidget()->rect().contains(scrollh->geometry()));
    }
}

// At zoom 4 and scrollh 720 the window covers columns 720 to 1200, all in the right half. At 10 it
// is 1200 wide, so the only valid position is 0, and red must come back on the left.
TEST_F(PicEditTest, ZoomingOutAtTheFarEdgeDrawsTheWindowBackInsideThePicture)
{
    open_editor(write_picture("quadrants.png", quadrants(1200, 1200)));
    move_bar("zoom", 4);
    move_bar("scrollh", 720);
    EXPECT_TRUE(near_colour(framed_at(295, 10), green));
    move_bar("zoom", 10);
    EXPECT_EQ(scroll_value(*bar("scrollh")), 0);
    EXPECT_TRUE(near_colour(framed_at(5, 10), red));
    EXPECT_TRUE(near_colour(framed_at(295, 10), green));
}

TEST_F(PicEditTest, ACancelledMissingOrUnreadableChoiceLeavesTheEditorAsItWas)
{
    const QString square = write_picture("square.png", banded_square());
    const QString unreadable = root.filePath("text.png");
    write_file(unreadable, "not a picture");
    PicEdit& window = open_editor(square);
    // Stretched is not the mode a square picture opens in, so a failed load that reset the mode
    // would be noticed.
    picstat(window, 0)->click();
    const std::optional<QString> choices[] = {std::nullopt, root.filePath("missing.png"), unreadable};
    for (const std::optional<QString>& choice : choices) {
        SCOPED_TRACE(choice.value_or("cancelled").toStdString());
        answers.calls.clear();
        answers.file_answers = {choice};
        window.findChild<QPushButton*>("loadpic")->click();
        ASSERT_EQ(answers.calls_of("open_file").size(), 1u);
        EXPECT_EQ(answers.calls_of("open_file")[0].text,
                  "All supported Images|*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.tif");
        EXPECT_EQ(tag(window.orginal()), square);
        EXPECT_EQ(position_mode(window), "0");
        EXPECT_TRUE(near_colour(framed_at(150, 0), red));
        // Only the file that exists but cannot be decoded brings a message; a cancel and a missing
        // path pass silently.
        EXPECT_EQ(answers.calls_of("message").size(), choice == unreadable ? 1u : 0u);
    }

    answers.file_answers = {write_picture("other.png", quadrants(600, 400))};
    window.findChild<QPushButton*>("loadpic")->click();
    // A successful load picks the mode afresh from the new proportions and drops the stretched one
    // chosen before.
    EXPECT_EQ(position_mode(window), "1");
    EXPECT_TRUE(near_colour(framed_at(2, 2), red));
    EXPECT_TRUE(near_colour(framed_at(297, 2), green));
}

TEST_F(PicEditTest, APictureThatCannotBeReadClosesTheEditorWithTheReason)
{
    const QString unreadable = root.filePath("broken.jpg");
    write_file(unreadable, "not a picture");
    PicEdit& window = open_editor(unreadable);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(answers.calls_of("message").size(), 1u);
    EXPECT_TRUE(answers.calls_of("message")[0].text.startsWith(tag(window.findChild<QFrame*>("Frame2")) + "\n"));
}

// A photo of today's cameras is framed on a screen copy; the commit still
// comes from the full picture, at the object's size.
TEST_F(PicEditTest, ALargePhotoFramesZoomsAndScrollsAndCommitsAtTheObjectsSize)
{
    PicEdit& window = open_editor(write_picture("camera.jpg", quadrants(6000, 4000)));
    EXPECT_EQ(position_mode(window), "1");
    EXPECT_EQ(scroll_maximum(*bar("zoom")), 2);
    // Zoom 2 leaves a window of 1200 x 800. Placed at (2400, 1600) its centre is (3000, 2000),
    // where the quadrants meet, so each probe sits in the middle of one colour.
    move_bar("zoom", 2);
    move_bar("scrollh", 2400);
    move_bar("scrollv", 1600);
    const std::pair<QPoint, QRgb> probes[] = {
        {{75, 50}, red}, {{225, 50}, green}, {{75, 150}, blue}, {{225, 150}, white}};
    for (const auto& [at, colour] : probes)
        EXPECT_TRUE(near_colour(framed_at(at.x(), at.y()), colour)) << at.x() << "," << at.y();

    window.findChild<QPushButton*>("putpic")->click();
    const QImage committed(host.folder + "/camera.jpg");
    ASSERT_EQ(committed.size(), QSize(300, 200));
    for (const auto& [at, colour] : probes)
        EXPECT_TRUE(near_colour(committed.pixel(at), colour)) << at.x() << "," << at.y();
}

// The preview opens from a copy decoded for its pixels on screen, far fewer
// than the object's; what Update writes is still the full photo framed.
TEST_F(PicEditTest, AFastOpeningLeavesWhatUpdateWritesAsTheFullPhotoFramesIt)
{
    use_object(11906, 13070);  // 794 x 871 pixels, a cover's main picture
    const QString source = write_picture("camera.jpg", quadrants(4800, 3200));
    PicEdit& window = open_editor(source);
    ASSERT_FALSE(window.orginal()->persistent_image().isNull());
    window.findChild<QPushButton*>("putpic")->click();

    ImageComponent full;
    ASSERT_FALSE(full.LoadFile(source));
    // The photo is wider in proportion than the object, so it is fitted to the height and the top
    // of the frame is 0. The rectangle is in pixels of the full photo, not of the preview's copy.
    const QRectF frame(scroll_value(*bar("scrollh")), 0, window.frame_w(), window.frame_h());
    ImageComponent expected;
    ASSERT_FALSE(expected.LoadFromPicture(*full.GetPicture(frame, QSize(794, 871))));
    ASSERT_FALSE(expected.SetJpegQuality(80));
    ASSERT_FALSE(expected.SetFormat(static_cast<int16_t>(ImageFormat::jpeg)));
    ASSERT_FALSE(expected.SaveFile(root.filePath("expected.jpg")));
    // The images must be equal pixel for pixel, so the crop, the scaling, the format and the JPEG
    // quality of 80 all have to agree with what the editor does on commit.
    EXPECT_EQ(QImage(host.folder + "/" + stored_picture()), QImage(root.filePath("expected.jpg")));
}

}  // namespace
}  // namespace tarvelo::test
