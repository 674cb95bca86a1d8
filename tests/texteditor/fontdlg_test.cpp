// The font chooser: real sizes in the dialog, display sizes in the box.
#include "platform/scripted_dialogs.h"
#include "texteditor/fontdlg.h"
#include "texteditor/line_box.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

TEST(FontSizeTest, PointsAndCharacterHeightsConvertBothWays)
{
    EXPECT_EQ(log_font_height(24, 96), -32);
    EXPECT_EQ(points_from_log_height(-32, 96), -24);
    EXPECT_EQ(log_font_height(12, 96), -16);
    EXPECT_EQ(log_font_height(12, 120), -20);
    EXPECT_EQ(points_from_log_height(-17, 96), -13);
}

class ChooseFontTest : public ::testing::Test {
public:
    void SetUp() override
    {
        QFont font("Liberation Sans");
        font.setPointSizeF(8.88);
        font.setBold(true);
        font.setUnderline(true);
        box.setFont(font);
        box.set_fore_colour(255);
        box.set_charset(177);
    }

    ScriptedDialogs answers;
    ScopedDialogs scoped{answers};
    QWidget window;
    LineBox box{0, &window};
};

TEST_F(ChooseFontTest, TheDialogOpensAtTheRealSizeAndConfirmingGivesTheDisplaySizeBack)
{
    answers.font_answers.push_back(FontDescription{"Liberation Sans", 12, 700, false, 177});
    choose_font(box, 0.74);
    ASSERT_EQ(answers.calls_of("font").size(), 1u);
    EXPECT_NEAR(box.font().pointSizeF(), 8.88, 1e-9);
    EXPECT_EQ(box.font().family(), "Liberation Sans");
    EXPECT_TRUE(box.font().bold());
    EXPECT_FALSE(box.font().italic());
}

TEST_F(ChooseFontTest, TheInitialChoiceIsTheBoxsFontAtItsRealSize)
{
    FontDescription seen;
    struct Recording : ScriptedDialogs {
        FontDescription* seen;
        std::optional<FontDescription> font(QWidget*, const FontDescription& initial) override
        {
            *seen = initial;
            return std::nullopt;
        }
    } recording;
    recording.seen = &seen;
    ScopedDialogs scoped_recording(recording);
    choose_font(box, 0.74);
    EXPECT_EQ(seen.face, "Liberation Sans");
    EXPECT_EQ(seen.size_points, 12);
    EXPECT_EQ(seen.weight, 700);
    EXPECT_EQ(seen.charset, 177);
    // Cancelled: the box is as it was.
    EXPECT_NEAR(box.font().pointSizeF(), 8.88, 1e-9);
    EXPECT_TRUE(box.font().bold());
}

TEST_F(ChooseFontTest, AWeightAboveRegularIsBoldAndKeptAsChosen)
{
    answers.font_answers.push_back(FontDescription{"DejaVu Serif", 20, 600, true, 0});
    choose_font(box, 0.5);
    EXPECT_TRUE(box.font().bold());
    EXPECT_EQ(box.font().weight(), 600);
    EXPECT_TRUE(box.font().italic());
    EXPECT_NEAR(box.font().pointSizeF(), 10, 1e-9);
    EXPECT_EQ(box.font().family(), "DejaVu Serif");
    EXPECT_EQ(box.charset(), 0);
    // Colour and effects are not the dialog's.
    EXPECT_EQ(box.fore_colour(), 255);
    EXPECT_TRUE(box.font().underline());
}

}  // namespace
}  // namespace tarvelo::test
