// The font chooser: real sizes in the dialog, display sizes in the box.
#include "platform/qt_dialogs.h"
#include "platform/scripted_dialogs.h"
#include "texteditor/fontdlg.h"
#include "texteditor/line_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

// The logical height is negative and equals points times dots per inch over 72, so 24 points at 96
// dpi give 24 * 96 / 72 = 32, hence -32. The same 12 points give -16 at 96 dpi and -20 at 120 dpi.
// Converting back keeps the negative sign.
TEST(FontSizeTest, PointsAndCharacterHeightsConvertBothWays)
{
    EXPECT_EQ(log_font_height(24, 96), -32);
    EXPECT_EQ(points_from_log_height(-32, 96), -24);
    EXPECT_EQ(log_font_height(12, 96), -16);
    EXPECT_EQ(log_font_height(12, 120), -20);
    // -17 * 72 / 96 is -12.75, so this case holds the result to the nearest point; cutting off the
    // fraction would give -12.
    EXPECT_EQ(points_from_log_height(-17, 96), -13);
}

class ChooseFontTest : public ::testing::Test {
public:
    void SetUp() override
    {
        QFont font("Liberation Sans");
        // 8.88 is a display size: a real 12 points at the scale of 0.74 that the tests pass to
        // choose_font.
        font.setPointSizeF(8.88);
        font.setBold(true);
        // A font dialog answer carries no underline, so setting it here lets a later test show
        // that choosing a font leaves it on.
        font.setUnderline(true);
        box.setFont(font);
        box.set_fore_colour(255);
        box.set_charset(177);
    }

    ScriptedDialogs answers;
    // Order matters among these members: the scope refers to the answers declared before it. The
    // box is a child of the window but declared after it, so it is destroyed first and takes
    // itself off the window's list of children; the other way round the window would delete a
    // member.
    ScopedDialogs scoped{answers};
    QWidget window;
    LineBox box{0, &window};
};

TEST_F(ChooseFontTest, TheDialogOpensAtTheRealSizeAndConfirmingGivesTheDisplaySizeBack)
{
    // The scripted answer holds the real size of 12 points, which choose_font must multiply by the
    // scale: 12 * 0.74 = 8.88 in the box.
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
    // A local class cannot use the test's own variables, so the override writes through a pointer
    // set just before the call. It copies the description the dialog would open with, then returns
    // nullopt, which stands for a cancelled dialog.
    struct Recording : ScriptedDialogs {
        FontDescription* seen;
        std::optional<FontDescription> font(QWidget*, const FontDescription& initial) override
        {
            *seen = initial;
            return std::nullopt;
        }
    } recording;
    recording.seen = &seen;
    // This inner scope puts the recording in place of the fixture's scripted answers for the rest
    // of the test.
    ScopedDialogs scoped_recording(recording);
    choose_font(box, 0.74);
    EXPECT_EQ(seen.face, "Liberation Sans");
    // The way in divides by the scale: 8.88 / 0.74 = 12, compared exactly because the description
    // holds whole points.
    EXPECT_EQ(seen.size_points, 12);
    EXPECT_EQ(seen.weight, 700);
    EXPECT_EQ(seen.charset, 177);
    // Cancelled: the box is as it was.
    EXPECT_NEAR(box.font().pointSizeF(), 8.88, 1e-9);
    EXPECT_TRUE(box.font().bold());
}

TEST_F(ChooseFontTest, AWeightAboveRegularIsBoldAndKeptAsChosen)
{
    // The answer differs from the box in face, size, weight, slant and charset, so each of them
    // must be carried over. The size becomes 20 * 0.5 = 10.
    answers.font_answers.push_back(FontDescription{"DejaVu Serif", 20, 600, true, 0});
    choose_font(box, 0.5);
    EXPECT_TRUE(box.font().bold());
    // QFont calls a weight above medium bold, so checking bold() alone would not notice 600 being
    // turned into 700.
    EXPECT_EQ(box.font().weight(), 600);
    EXPECT_TRUE(box.font().italic());
    EXPECT_NEAR(box.font().pointSizeF(), 10, 1e-9);
    EXPECT_EQ(box.font().family(), "DejaVu Serif");
    EXPECT_EQ(box.charset(), 0);
    // Colour and effects are not the dialog's.
    EXPECT_EQ(box.fore_colour(), 255);
    EXPECT_TRUE(box.font().underline());
}

// The system's dialog, driven while it is up: `act` runs on it, then it is confirmed.
std::optional<FontDescription> confirm_font_dialog(const FontDescription& initial,
                                                   const std::function<void(QFontDialog&)>& act)
{
    // The call to font() blocks while the dialog is up, so the action is queued beforehand and
    // runs from the dialog's own event loop. Capturing `act` by reference holds because the dialog
    // closes before this function returns.
    QTimer::singleShot(0, [&act] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(*dialog);
        dialog->accept();
    });
    return QtDialogs().font(nullptr, initial);
}

// Confirming without a change leaves the font as it was, even a face the
// system lacks and shows a stand-in for.
TEST(QtFontDialog, ConfirmingUnchangedKeepsTheFontAndAChangeIsTaken)
{
    for (const FontDescription& initial : {FontDescription{"Arial", 12, 700, false, 0},
                                           FontDescription{"Liberation Serif", 13, 400, true, 177},
                                           FontDescription{"No Such Face", 30, 700, true, 0}}) {
        SCOPED_TRACE(initial.face.toStdString());
        // The empty action confirms at once, so whatever comes back was derived from the initial
        // description alone.
        const std::optional<FontDescription> kept = confirm_font_dialog(initial, [](QFontDialog&) {});
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->face, initial.face);
        EXPECT_EQ(kept->size_points, initial.size_points);
        EXPECT_EQ(kept->weight, initial.weight);
        EXPECT_EQ(kept->italic, initial.italic);
        EXPECT_EQ(kept->charset, initial.charset);
    }
    const std::optional<FontDescription> changed =
        confirm_font_dialog(FontDescription{"Arial", 12, 700, false, 0}, [](QFontDialog& dialog) {
            QFont serif("DejaVu Serif");
            serif.setPointSize(20);
            // This stands for the user picking another font. The new QFont has normal weight, so
            // the result is 400 although the dialog was opened with 700.
            dialog.setCurrentFont(serif);
        });
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->face, "DejaVu Serif");
    EXPECT_EQ(changed->size_points, 20);
    EXPECT_EQ(changed->weight, 400);
}

// Lines have no underline or strikeout, so the dialog offers none.
TEST(QtFontDialog, OffersNoEffects)
{
    QStringList effects;
    confirm_font_dialog(FontDescription{"Liberation Sans", 12, 400, false, 0}, [&effects](QFontDialog& dialog) {
        // Hidden check boxes are still children of the dialog, so visibility decides, and it has
        // to be read while the dialog is up. Collecting the labels lets a failure name the effects
        // that are shown.
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->isVisible())
                effects << box->text();
    });
    EXPECT_TRUE(effects.isEmpty()) << effects.join(", ").toStdString();
}

// With the effects gone the sample still has room to show its text.
TEST(QtFontDialog, TheSampleShowsItsText)
{
    // Starting at -1 against 0 makes the final comparison fail if no sample is found, so the test
    // cannot pass without measuring one.
    int sample_height = -1;
    int text_height = 0;
    confirm_font_dialog(FontDescription{"Liberation Sans", 12, 400, false, 0}, [&](QFontDialog& dialog) {
        for (const QLineEdit* sample : dialog.findChildren<QLineEdit*>())
            if (qobject_cast<const QGroupBox*>(sample->parentWidget())) {
                // The sample is told from the dialog's other line edits by sitting directly in a
                // group box. The height inside its margins is what the text has to fit.
                sample_height = sample->contentsRect().height();
                text_height = QFontMetrics(sample->font()).height();
            }
    });
    EXPECT_GE(sample_height, text_height);
}

}  // namespace
}  // namespace tarvelo::test
