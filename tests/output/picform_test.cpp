#include "output_fixture.h"
#include "widgets/picture_boxes.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace tarvelo;
using test::OutputWindowFixture;

namespace {

QRadioButton* showme(PicForm& form, int index)
{
    for (auto* option : form.findChildren<QRadioButton*>("showme"))
        if (option->property("index").toInt() == index)
            return option;
    return nullptr;
}

void turn_wheel_towards_user(QWidget& widget)
{
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

}  // namespace

// The viewport is 9495 x 8250 twips (633 x 550 pixels).
TEST_F(OutputWindowFixture, FullSizeWithASmallCanvasGivesPositiveMaximaThatPushTheCanvasIn)
{
    draw_canvas(1500, 3000);
    form.Res(1);
    auto& Hbar = control<QScrollBar>("Hbar");
    auto& Vbar = control<QScrollBar>("Vbar");
    auto& Pic = control<QWidget>("Pic");
    EXPECT_EQ(Hbar.minimum(), 0);
    EXPECT_EQ(Hbar.maximum(), 9495 - 1500);
    EXPECT_EQ(Vbar.maximum(), 8250 - 3000);
    EXPECT_EQ(Vbar.pageStep(), 8250);
    EXPECT_EQ(Vbar.singleStep(), 1650);
    EXPECT_FALSE(Hbar.isHidden());
    EXPECT_FALSE(Vbar.isHidden());
    EXPECT_FALSE(Pic.isHidden());
    EXPECT_EQ(Pic.size(), QSize(100, 200));

    turn_wheel_towards_user(Pic);
    EXPECT_GT(Pic.y(), 0);

    Hbar.setValue(1500);
    Vbar.setValue(3000);
    EXPECT_EQ(Pic.pos(), QPoint(100, 200));
}

TEST_F(OutputWindowFixture, FullSizeWithATallCanvasScrollsItUpAndKeepsThePositionAcrossViews)
{
    draw_canvas(1500, 15000);
    form.Res(1);
    auto& Vbar = control<QScrollBar>("Vbar");
    auto& Pic = control<QWidget>("Pic");
    // Negative maximum: the bar's far end shows the foot of the canvas.
    EXPECT_EQ(Vbar.minimum(), 8250 - 15000);
    EXPECT_EQ(Vbar.maximum(), 0);
    EXPECT_EQ(Vbar.value(), 0);
    EXPECT_TRUE(Vbar.invertedAppearance());
    // The wheel turned towards the user and the Down key move the canvas up.
    turn_wheel_towards_user(Pic);
    EXPECT_LT(Pic.y(), 0);
    const int after_wheel = Pic.y();
    QTest::keyClick(&Vbar, Qt::Key_Down);
    EXPECT_LT(Pic.y(), after_wheel);
    Vbar.setValue(-6750);
    EXPECT_EQ(Pic.y(), -450);

    form.Res(0);
    form.Res(1);
    EXPECT_EQ(Pic.y(), -450);
    EXPECT_EQ(Vbar.value(), -6750);
}

TEST_F(OutputWindowFixture, FitAfterFullSizeHidesTheBarsAndDrawsTheFittedCopyCentred)
{
    // A tall canvas: fitted to the viewport's height with margins left and right.
    draw_canvas(1500, 3000);
    form.Res(1);
    form.Res(0);
    EXPECT_TRUE(control<QScrollBar>("Hbar").isHidden());
    EXPECT_TRUE(control<QScrollBar>("Vbar").isHidden());
    EXPECT_TRUE(control<QWidget>("Pic").isHidden());

    const QImage shown = control<PersistentPictureBox>("Picout").persistent_image();
    ASSERT_EQ(shown.size(), QSize(633, 550));
    // 275 pixels wide, from 179 to 454.
    EXPECT_EQ(shown.pixelColor(316, 275), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(316, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(316, 547), QColor(Qt::red));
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
    const QImage shown = form.grab().toImage();
    const QPoint viewport_centre = control<QWidget>("Picout").geometry().center();
    EXPECT_EQ(shown.pixelColor(viewport_centre), QColor(Qt::red));
}

TEST_F(OutputWindowFixture, FitDrawsANewCoverWithoutTraceOfTheLastOne)
{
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
    form.Res(2);
    form.Res(-1);
    EXPECT_FALSE(control<QWidget>("Pic").isHidden());
    EXPECT_FALSE(control<QScrollBar>("Hbar").isHidden());
}

TEST_F(OutputWindowFixture, TheViewOptionsSwitchTheView)
{
    draw_canvas(1500, 3000);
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
    QSignalSpy exit_requested(&form, &PicForm::exit_requested);
    control<QPushButton>("cmdExit").click();
    EXPECT_EQ(exit_requested.count(), 1);
}

TEST_F(OutputWindowFixture, AWindowShownBeforeAnyCoverIsDrawnShowsAnEmptyViewport)
{
    form.Res(0);
    EXPECT_EQ(control<PersistentPictureBox>("Picout").persistent_image().pixelColor(316, 275), QColor(Qt::darkGray));
    form.Res(1);
    EXPECT_TRUE(control<QWidget>("Pic").size().isEmpty());
    EXPECT_EQ(control<QScrollBar>("Vbar").maximum(), 8250);
}
