#include "platform/screen.h"
#include "widgets/controls.h"
#include "widgets/form_services.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

struct ScaleCase {
    QSize screen;
    double rx;
    double ry;
};

class ScaleForm : public ::testing::TestWithParam<ScaleCase> {};

// Within a pixel of the exact product: the window system takes whole pixels.
void expect_scaled(const QRect& actual, const QRect& design, double rx, double ry)
{
    EXPECT_NEAR(actual.x(), design.x() * rx, 1);
    EXPECT_NEAR(actual.y(), design.y() * ry, 1);
    EXPECT_NEAR(actual.width(), design.width() * rx, 1);
    EXPECT_NEAR(actual.height(), design.height() * ry, 1);
}

TEST_P(ScaleForm, StretchesEveryControlButPicAndScalesFontsWithTheHeight)
{
    const ScaleCase scale = GetParam();
    QWidget form;
    form.setObjectName("picform");
    form.setFixedSize(twips_rect(0, 0, 9000, 6000).size());
    auto* frame = make_control<QFrame>(&form, "tkContainer1", twips_rect(150, 300, 3000, 3000));
    auto* label = make_control<QLabel>(frame, "credit", twips_rect(150, 150, 1500, 450));
    QFont ten = label->font();
    ten.setPointSizeF(10);
    label->setFont(ten);
    auto* inherits = make_control<QLabel>(frame, "version", twips_rect(150, 750, 1500, 450));
    const double inherited_points = inherits->font().pointSizeF();
    // As the output window's buttons fill their frame, at an odd place on the window.
    auto* buttons = make_control<QFrame>(&form, "resframe", twips_rect(120, 3400, 2040, 900));
    auto* filling = make_control<QLabel>(buttons, "lblres", twips_rect(0, 0, 2040, 900));
    auto* pic = make_control<QWidget>(&form, "Pic", twips_rect(3300, 300, 4500, 4500));
    const QFont pic_font = pic->font();
    const QRect frame_design = frame->geometry();
    const QRect label_design = label->geometry();
    const QRect pic_design = pic->geometry();

    const ScopedScreenSize screen(scale.screen);
    scale_form(form);

    expect_scaled(frame->geometry(), frame_design, scale.rx, scale.ry);
    // Inside a frame, relative to it, by the same factors.
    expect_scaled(label->geometry(), label_design, scale.rx, scale.ry);
    EXPECT_NEAR(label->font().pointSizeF(), 10 * scale.ry * 0.8, 1e-9);
    // A font taken from the frame is scaled once, not again through the frame.
    EXPECT_NEAR(frame->font().pointSizeF(), inherited_points * scale.ry * 0.8, 1e-9);
    EXPECT_NEAR(inherits->font().pointSizeF(), inherited_points * scale.ry * 0.8, 1e-9);
    // A rounding never makes a control outgrow the frame it fills.
    EXPECT_EQ(filling->geometry(), buttons->rect());
    EXPECT_EQ(pic->geometry(), pic_design);
    EXPECT_EQ(pic->font(), pic_font);
    EXPECT_NEAR(form.width(), 600 * scale.rx, 1);
    EXPECT_NEAR(form.height(), 400 * scale.ry, 1);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleForm,
                         ::testing::Values(ScaleCase{{800, 600}, 1, 1}, ScaleCase{{1024, 768}, 1.28, 1.28},
                                           ScaleCase{{1280, 1024}, 1.6, 1024.0 / 600}));

// A window designed wider than 800 pixels (the output window, 12100 twips)
// or placed near an edge is sized and placed within the screen, and its
// controls stay within it.
TEST(ScaleFormOnScreen, NoWindowIsSizedOrPlacedPastTheScreen)
{
    for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(screen.width());
        QWidget form;
        form.setFixedSize(twips_rect(0, 0, 12100, 9300).size());
        form.move(screen.width() - 100, 40);
        auto* edge = make_control<QFrame>(&form, "Vbar", twips_rect(11780, 0, 320, 9300));
        const ScopedScreenSize set(screen);
        scale_form(form);
        EXPECT_LE(form.width(), screen.width());
        EXPECT_LE(form.height(), screen.height());
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(form.geometry()));
        EXPECT_LE(edge->geometry().right(), form.width() - 1);
        EXPECT_LE(edge->geometry().bottom(), form.height() - 1);
        // Stretched as far as the screen allows.
        EXPECT_GE(form.width(), screen.width() - 1);
    }
}

TEST(ScaleFormFonts, ATenPointFontBecomesTenPointTwentyFourAt1024By768)
{
    QWidget form;
    auto* label = make_control<QLabel>(&form, "hesber", twips_rect(0, 0, 1500, 300));
    QFont ten = label->font();
    ten.setPointSizeF(10);
    label->setFont(ten);
    const ScopedScreenSize screen({1024, 768});
    scale_form(form);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 10.24);
}

}  // namespace
}  // namespace tarvelo::test
