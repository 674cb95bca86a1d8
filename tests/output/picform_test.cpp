/*
 * Puts a real output window into its two views and reads back where the canvas stands, which bars
 * show and what the fitted copy holds. Res(1) shows the canvas itself in Pic with the two bars;
 * Res(0) hides all three and draws a scaled copy into Picout. Bar values and ranges are in twips
 * and widget positions in pixels, 15 twips to the pixel, so the expected numbers convert between
 * the two. A canvas is painted before the Res call that is to show it, because ranges and copy are
 * worked out from its size.
 */
#include "output_fixture.h"
#include "widgets/picture_boxes.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <string>

using namespace tarvelo;
using test::OutputWindowFixture;

namespace {

// The view options share one object name and are told apart by their "Index" property.
QRadioButton* showme(PicForm& form, int index)
{
    for (auto* option : form.findChildren<QRadioButton*>("showme"))
        if (option->property("Index").toInt() == index)
            return option;
    // Callers use the result unchecked, so they pass only indexes the window is known to have: 0
    // for fit, 1 for full size.
    return nullptr;
}

void turn_wheel_towards_user(QWidget& widget)
{
    // Qt counts wheel turns in eighths of a degree, so -120 is one notch of 15 degrees towards the
    // user. The pixel delta stays null, which leaves the angle as the only measure to scroll by.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the caller can read the new position on the next line.
    QApplication::sendEvent(&widget, &wheel);
}

// Clicks the middle of one part of a scroll bar, found as the bar's style
// lays it out.
void click_part(QScrollBar& bar, QStyle::SubControl part)
{
    // QScrollBar's own way of filling this option is protected, so it is rebuilt here from the
    // public getters. A wrong or missing value would make the style report the parts somewhere
    // other than where the bar draws them.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    // initFrom knows nothing of the orientation, and styles read it from this flag as well as from
    // the field.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    // The slider's place decides how much track lies on each side of it, and so where the page
    // areas are.
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    // Empty when the style has no such part or the slider leaves no track on that side. The
    // assertion leaves only this helper; the test goes on and fails on its position check.
    ASSERT_FALSE(rect.isEmpty()) << part;
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, rect.center());
}

}  // namespace

// The viewport is 9495 x 8250 twips (633 x 550 pixels).
TEST_F(OutputWindowFixture, FullSizeWithASmallCanvasGivesPositiveMaximaThatPushTheCanvasIn)
{
    // 100 x 200 pixels, smaller than the viewport both ways.
    draw_canvas(1500, 3000);
    form.Res(1);
    auto& Hbar = control<QScrollBar>("Hbar");
    auto& Vbar = control<QScrollBar>("Vbar");
    auto& Pic = control<QWidget>("Pic");
    EXPECT_EQ(Hbar.minimum(), 0);
    // The range is the difference between viewport and canvas, here 7995 twips. With a canvas that
    // fits, a growing value pushes it right or down into the free space.
    EXPECT_EQ(Hbar.maximum(), 9495 - 1500);
    EXPECT_EQ(Vbar.maximum(), 8250 - 3000);
    EXPECT_EQ(Vbar.pageStep(), 8250);
    // A page is the viewport's height and a single step a fifth of it: 8250 / 5 = 1650.
    EXPECT_EQ(Vbar.singleStep(), 1650);
    EXPECT_FALSE(Hbar.isHidden());
    EXPECT_FALSE(Vbar.isHidden());
    EXPECT_FALSE(Pic.isHidden());
    EXPECT_EQ(Pic.size(), QSize(100, 200));

    // How far a notch goes depends on the platform's wheel setting, so only the direction is
    // checked.
    turn_wheel_towards_user(Pic);
    EXPECT_GT(Pic.y(), 0);

    // 1500 / 15 = 100 pixels right and 3000 / 15 = 200 down.
    Hbar.setValue(1500);
    Vbar.setValue(3000);
    EXPECT_EQ(Pic.pos(), QPoint(100, 200));
}

TEST_F(OutputWindowFixture, FullSizeWithATallCanvasScrollsItUpAndKeepsThePositionAcrossViews)
{
    // 100 x 1000 pixels: 6750 twips more than the viewport's height stay out of sight.
    draw_canvas(1500, 15000);
    form.Res(1);
    auto& Vbar = control<QScrollBar>("Vbar");
    auto& Pic = control<QWidget>("Pic");
    // The bar's far end shows the foot of the canvas.
    EXPECT_EQ(Vbar.value(), 0);
    QTest::keyClick(&Vbar, Qt::Key_End);
    // -6750 / 15 = -450. For a canvas larger than the viewport a growing value moves it up, the
    // opposite of the small canvas above.
    EXPECT_EQ(Pic.y(), (8250 - 15000) / 15);
    // Half the hidden part: 3375 twips, or 225 pixels up.
    Vbar.setValue(6750 / 2);
    EXPECT_EQ(Pic.y(), -225);

    // Going through the fitted view hides the bars but must not reset the place the user had
    // scrolled to.
    form.Res(0);
    form.Res(1);
    EXPECT_EQ(Pic.y(), -225);
}

TEST_F(OutputWindowFixture, APaperFarWiderThanTheViewportScrollsToItsRightEdge)
{
    // 60000 twips is beyond what a signed 16-bit number holds, so sizes and ranges have to be kept
    // in something wider. The far end is -50505 / 15 = -3367 pixels.
    draw_canvas(60000, 3000);
    form.Res(1);
    auto& Hbar = control<QScrollBar>("Hbar");
    QTest::keyClick(&Hbar, Qt::Key_End);
    EXPECT_EQ(control<QWidget>("Pic").x(), (9495 - 60000) / 15);
}

// Every way of moving a bar over a canvas larger than the viewport moves the
// view the way it points: towards the foot or the right side moves the
// canvas back (up or left), towards the top or the left side brings it in.
TEST_F(OutputWindowFixture, EveryWayOfMovingTheBarsMovesTheViewTheWayItPoints)
{
    draw_canvas(24000, 30000);
    // The clicks below aim at parts computed from the bars' geometry, so the window is on screen
    // first.
    form.show();
    form.Res(1);
    auto& Pic = control<QWidget>("Pic");
    struct Bar {
        const char* name;
        int inner, canvas;  // twips along the bar
        Qt::Key back_key, in_key;
    };
    enum class Way { add_arrow, sub_arrow, add_track, sub_track, back_key, in_key, page_down, page_up, wheel };
    struct Case {
        Way way;
        bool from_far_end;
        int steps;  // single steps moved back (negative: brought in); 5 means a page
    };
    // Read from the platform, since one notch moves as many single steps as its setting says.
    const int wheel_steps = QApplication::wheelScrollLines();
    for (const Bar& bar : {Bar{"Vbar", 8250, 30000, Qt::Key_Down, Qt::Key_Up},
                           Bar{"Hbar", 9495, 24000, Qt::Key_Right, Qt::Key_Left}}) {
        auto& scroll = control<QScrollBar>(bar.name);
        const bool vertical = scroll.orientation() == Qt::Vertical;
        // Each case starts at the end that leaves room for its move: moves back start from Home,
        // moves in from End. From the other end the bar would already be at its limit.
        for (const Case& c : {Case{Way::add_arrow, false, 1}, Case{Way::sub_arrow, true, -1},
                              Case{Way::add_track, false, 5}, Case{Way::sub_track, true, -5},
                              Case{Way::back_key, false, 1}, Case{Way::in_key, true, -1},
                              Case{Way::page_down, false, 5}, Case{Way::page_up, true, -5},
                              Case{Way::wheel, false, wheel_steps}}) {
            SCOPED_TRACE(std::string(bar.name) + " way " + std::to_string(static_cast<int>(c.way)));
            // Resets the bar, so no case depends on where the one before it stopped.
            QTest::keyClick(&scroll, c.from_far_end ? Qt::Key_End : Qt::Key_Home);
            // The canvas position in twips, not the bar's value. For Vbar the far end is 8250 -
            // 30000 = -21750, which is -1450 pixels.
            const int start = c.from_far_end ? bar.inner - bar.canvas : 0;
            ASSERT_EQ(vertical ? Pic.y() : Pic.x(), qRound(start / 15.0));
            switch (c.way) {
            case Way::add_arrow: click_part(scroll, QStyle::SC_ScrollBarAddLine); break;
            case Way::sub_arrow: click_part(scroll, QStyle::SC_ScrollBarSubLine); break;
            case Way::add_track: click_part(scroll, QStyle::SC_ScrollBarAddPage); break;
            case Way::sub_track: click_part(scroll, QStyle::SC_ScrollBarSubPage); break;
            case Way::back_key: QTest::keyClick(&scroll, bar.back_key); break;
            case Way::in_key: QTest::keyClick(&scroll, bar.in_key); break;
            case Way::page_down: QTest::keyClick(&scroll, Qt::Key_PageDown); break;
            case Way::page_up: QTest::keyClick(&scroll, Qt::Key_PageUp); break;
            // The wheel over the picture drives the vertical bar; the horizontal one is turned
            // over the bar itself.
            case Way::wheel: turn_wheel_towards_user(vertical ? Pic : scroll); break;
            }
            const int single = qRound(bar.inner / 5.0);
            // Five single steps make exactly a page on both bars (5 x 1650 = 8250, 5 x 1899 =
            // 9495), so a wheel setting of 5 lines also comes out right here.
            const int moved = c.steps == 5 ? bar.inner : c.steps * single;
            // One step down from the top gives -1650 / 15 = -110; one step right gives -1899 / 15
            // = -126.6, rounded to -127.
            EXPECT_EQ(vertical ? Pic.y() : Pic.x(), qRound((start - moved) / 15.0));
        }
    }
}

TEST_F(OutputWindowFixture, FitAfterFullSizeHidesTheBarsAndDrawsTheFittedCopyCentred)
{
    // A tall canvas: fitted to the viewport's height with margins left and right.
    draw_canvas(1500, 3000);
    // Full size first, so the checks below show that Res(0) hides the bars and Pic, and not that
    // they were hidden from the start.
    form.Res(1);
    form.Res(0);
    EXPECT_TRUE(control<QScrollBar>("Hbar").isHidden());
    EXPECT_TRUE(control<QScrollBar>("Vbar").isHidden());
    EXPECT_TRUE(control<QWidget>("Pic").isHidden());

    const QImage shown = control<PersistentPictureBox>("Picout").persistent_image();
    // The copy spans the whole viewport, margins included. The 100 x 200 canvas grows to 550 high
    // and 275 wide, which leaves (633 - 275) / 2 = 179 on each side.
    ASSERT_EQ(shown.size(), QSize(633, 550));
    // 275 pixels wide, from 179 to 454.
    EXPECT_EQ(shown.pixelColor(316, 275), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(316, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(316, 547), QColor(Qt::red));
    // Probes stand three pixels inside the edges and four outside them, so rounding or smoothing
    // at the edge does not decide the result.
    EXPECT_EQ(shown.pixelColor(182, 275), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(451, 275), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(175, 275), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(458, 275), QColor(Qt::red));

    // Full size clears the fitted copy.
    form.Res(1);
    EXPECT_NE(control<PersistentPictureBox>("Picout").persistent_image().pixelColor(316, 275), QColor(Qt::red));
}

// The main window lays the view out first and shows the window after.
TEST_F(OutputWindowFixture, TheFittedCopyMadeBeforeTheWindowIsShownIsWhatItShows)
{
    draw_canvas(1500, 3000);
    form.Res(0);
    form.show();
    // grab() paints the window's widgets, so this tests what is seen and not the stored copy.
    const QImage shown = form.grab().toImage();
    const QPoint viewport_centre = control<QWidget>("Picout").geometry().center();
    EXPECT_EQ(shown.pixelColor(viewport_centre), QColor(Qt::red));
}

TEST_F(OutputWindowFixture, FitDrawsANewCoverWithoutTraceOfTheLastOne)
{
    // 600 x 200 pixels, fitted to about 633 x 211. The probe at x = 30 lies inside this blue band
    // but left of the second cover, which starts at 179, so leftover paint would show there.
    draw_canvas(9000, 3000, Qt::blue);  // wide: fills the width
    form.Res(0);
    draw_canvas(1500, 3000);
    form.Res(0);
    const QImage shown = control<PersistentPictureBox>("Picout").persistent_image();
    EXPECT_NE(shown.pixelColor(30, 275), QColor(Qt::blue));
}

TEST_F(OutputWindowFixture, AnUnknownModeChangesNothing)
{
    draw_canvas(1500, 3000);
    form.Res(1);
    // Neither 2 nor -1 is a view; what Res(1) showed has to stay.
    form.Res(2);
    form.Res(-1);
    EXPECT_FALSE(control<QWidget>("Pic").isHidden());
    EXPECT_FALSE(control<QScrollBar>("Hbar").isHidden());
}

TEST_F(OutputWindowFixture, TheViewOptionsSwitchTheView)
{
    draw_canvas(1500, 3000);
    // click() goes through the option's own signal, so this covers the wiring to the view as well.
    showme(form, 1)->click();
    EXPECT_FALSE(control<QWidget>("Pic").isHidden());
    showme(form, 0)->click();
    EXPECT_TRUE(control<QWidget>("Pic").isHidden());
    EXPECT_EQ(control<PersistentPictureBox>("Picout").persistent_image().pixelColor(316, 275), QColor(Qt::red));
}

TEST_F(OutputWindowFixture, EditpageClearsTheViewportAndHidesTheWindow)
{
    draw_canvas(1500, 3000);
    form.Res(0);
    form.show();
    control<QPushButton>("editpage").click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_NE(control<PersistentPictureBox>("Picout").persistent_image().pixelColor(316, 275), QColor(Qt::red));
    // The canvas stays: the next preview draws on it again.
    EXPECT_EQ(form.pic_surface().image().pixelColor(50, 100), QColor(Qt::red));
}

TEST_F(OutputWindowFixture, CmdExitAsksForTheExitSequence)
{
    // The spy has to be connected before the click, as it counts only what is emitted afterwards.
    QSignalSpy exit_requested(&form, &PicForm::exit_requested);
    control<QPushButton>("cmdExit").click();
    EXPECT_EQ(exit_requested.count(), 1);
}

TEST_F(OutputWindowFixture, AWindowShownBeforeAnyCoverIsDrawnShowsAnEmptyViewport)
{
    form.Res(0);
    // With no canvas to copy, only the viewport's dark grey background is left.
    EXPECT_EQ(control<PersistentPictureBox>("Picout").persistent_image().pixelColor(316, 275), QColor(Qt::darkGray));
    form.Res(1);
    EXPECT_TRUE(control<QWidget>("Pic").size().isEmpty());
    // A canvas of no height leaves the full viewport as the range: 8250 - 0.
    EXPECT_EQ(control<QScrollBar>("Vbar").maximum(), 8250);
}
