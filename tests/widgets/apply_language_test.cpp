/*
 * Checks apply_language, which reads a .lng file from the program folder's language directory and
 * sets properties on a window's controls. The fixture builds a small right-to-left form; a test
 * writes a file, which also selects that language, applies it, then reads the result back from the
 * widgets. Entries are taken from the section named after the window. Where a test needs a screen
 * size, it sets that and scales the form before applying the language, because positions in the
 * file are converted with the same scale.
 */
#include "model/app_state.h"
#include "model/bounded_file.h"
#include "platform/screen.h"
#include "support/hostile_files.h"
#include "support/test_files.h"
#include "widgets/controls.h"
#include "widgets/control_properties.h"
#include "widgets/form_controls.h"
#include "widgets/form_services.h"
#include "widgets/shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

// A window designed as every window is: right to left, Hebrew texts.
struct LanguageFixture : ::testing::Test {
    // A new folder for each test, so a language file written by one test is not there for the
    // next.
    QTemporaryDir program;
    AppState app;
    QWidget form;
    // The widgets belong to their Qt parents and the action to its toolbar, so destroying the form
    // frees them and these pointers must not be deleted.
    QLabel* count1 = nullptr;
    QLabel* plain = nullptr;
    QCheckBox* check = nullptr;
    QFrame* box = nullptr;
    QLabel* inside = nullptr;
    QToolBar* txtbar = nullptr;
    QAction* bold = nullptr;
    QPushButton* nav[4]{};

    void SetUp() override
    {
        app.program_folder = program.path();
        QDir(program.path()).mkpath("language");
        form.setObjectName("article");
        // Set before the controls are made, so that they start out right to left like the form.
        form.setLayoutDirection(Qt::RightToLeft);
        form.setWindowTitle("Lumiset");
        count1 = make_control<QLabel>(&form, "count1", twips_rect(150, 150, 1500, 300));
        count1->setText(QStringLiteral("גירסה"));
        plain = make_control<QLabel>(&form, "plain", twips_rect(150, 600, 1500, 300));
        check = make_control<QCheckBox>(&form, "check", twips_rect(150, 900, 1500, 300));
        box = make_control<QFrame>(&form, "box", twips_rect(3000, 150, 3000, 3000));
        // Made in box and not on the form, so that a test can tell whether a frame's direction
        // reaches what is in it.
        inside = make_control<QLabel>(box, "inside", twips_rect(150, 150, 1500, 300));
        for (int index = 0; index < 4; ++index) {
            nav[index] = make_button(&form, "nav", {}, twips_rect(6000 + 700 * index, 150, 600, 450));
            // The four buttons share the name "nav" and differ by index alone; a file reaches the
            // last one as nav(3).
            set_control_index(nav[index], index);
        }
        txtbar = make_control<QToolBar>(&form, "txtbar", twips_rect(150, 4000, 3000, 450));
        bold = txtbar->addAction(QStringLiteral("מודגש"));
        // The object name is the middle part of a toolbar key: txtbar.K.ToolTipText reaches this
        // action.
        bold->setObjectName("K");
    }

    // Writes the file and selects its language, but changes no control until apply_language is
    // called.
    void write_language(const char* name, const QByteArray& text)
    {
        write_file(program.path() + "/language/" + name + ".lng", text);
        app.interface_lang = name;
    }

    static bool reads_right_to_left(const QWidget* widget) { return widget->layoutDirection() == Qt::RightToLeft; }
};

TEST_F(LanguageFixture, EntriesSetTheirPropertiesByKeyForm)
{
    // Covers the key forms together: the window itself as "form", an element by index, a toolbar's
    // action, and names in another letter case. Entries for an unknown control or property are
    // passed over without stopping those after them.
    write_language("English",
                   "[Article]\n"
                   "form.Caption=Cover editor\n"
                   "nav(3).ToolTipText=Help\n"
                   "nav(12).ToolTipText=x\n"
                   "txtbar.K.ToolTipText=Bold\n"
                   "count1.Tag=a=b\n"
                   "Plain.Caption=named without letter case\n"
                   "nothing.Caption=no such control\n"
                   "check.NoSuchProperty=1\n"
                   "[picform]\n"
                   "count1.Caption=another window's\n");
    apply_language(form, app);
    EXPECT_EQ(form.windowTitle(), "Cover editor");
    EXPECT_EQ(nav[3]->toolTip(), "Help");
    // nav(12) is element 1 of "nav(", which no control is called.
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(nav[index]->toolTip().isEmpty()) << index;
    EXPECT_EQ(bold->toolTip(), "Bold");
    EXPECT_FALSE(reads_right_to_left(txtbar));
    // The value ends at a second equals sign: "a=b" gives "a".
    EXPECT_EQ(tag(count1), "a");
    // The one caption given for count1 is under [picform], another window's section, so the design
    // text stays.
    EXPECT_EQ(count1->text(), QStringLiteral("גירסה"));
    EXPECT_EQ(plain->text(), "named without letter case");
    // A language whose file was read stays selected; a failed one would be set back to "hebrew".
    EXPECT_EQ(app.interface_lang, "English");
}

// A window the file speaks for reads from the left as a whole, the
// controls it does not name too; what it sets itself wins.
TEST_F(LanguageFixture, AWindowTheFileSpeaksForReadsFromTheLeft)
{
    write_language("English",
                   "[article]\n"
                   "plain.Caption=Plain\n"
                   "check.Caption=Check\n"
                   "box.Left=150\n");
    const QRect count1_design = count1->geometry();
    apply_language(form, app);
    EXPECT_FALSE(reads_right_to_left(&form));
    // A label right-justified by its design becomes left-justified.
    for (QWidget* control : std::initializer_list<QWidget*>{plain, check, count1, box, inside}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(reads_right_to_left(control));
        if (control != box) {
            EXPECT_EQ(control_alignment(*control), 0);
        }
    }
    // Turning the direction does not mirror positions: count1, which the file does not name, stays
    // where it was designed.
    EXPECT_EQ(count1->geometry(), count1_design);
    // 150 twips at 15 to the pixel are 10 pixels; the form is not scaled here.
    EXPECT_EQ(box->x(), 10);
    // What is made on the window later reads from the left too.
    EXPECT_FALSE(reads_right_to_left(new QLabel(&form)));
}

TEST_F(LanguageFixture, WhatTheFileSetsOfTheReadingDirectionWins)
{
    write_language("English",
                   "[article]\n"
                   "plain.Alignment=1\n"
                   "count1.RightToLeft=True\n"
                   "box.RightToLeft=True\n");
    apply_language(form, app);
    EXPECT_EQ(control_alignment(*plain), 1);
    // Alignment and direction are separate: the entry moves the text to the right, yet the label
    // still reads from the left.
    EXPECT_FALSE(reads_right_to_left(plain));
    EXPECT_TRUE(reads_right_to_left(count1));
    // The reverse case: direction is turned back by the file, while the alignment still becomes
    // left.
    EXPECT_EQ(control_alignment(*count1), 0);
    // A frame turned back turns alone.
    EXPECT_TRUE(reads_right_to_left(box));
    EXPECT_FALSE(reads_right_to_left(inside));
    EXPECT_FALSE(reads_right_to_left(check));

    // A file without a section for the window leaves it as designed.
    QWidget other;
    other.setObjectName("picform");
    other.setLayoutDirection(Qt::RightToLeft);
    auto* label = make_control<QLabel>(&other, "label", twips_rect(150, 150, 1500, 300));
    apply_language(other, app);
    EXPECT_TRUE(reads_right_to_left(&other));
    EXPECT_TRUE(reads_right_to_left(label));
    EXPECT_EQ(control_alignment(*label), 1);
}

TEST_F(LanguageFixture, AMissingFileOrHebrewKeepsTheDesignTexts)
{
    // No file has been written yet, so "English" and the name with a path in it find nothing; the
    // empty name and both spellings of Hebrew mean the design texts.
    for (const char* name : {"English", "", "Hebrew", "hebrew", "../language/English"}) {
        app.interface_lang = name;
        apply_language(form, app);
        // The fallback is written back to the state, so later readers see the language really on
        // show.
        EXPECT_EQ(app.interface_lang, "hebrew") << name;
        EXPECT_EQ(form.windowTitle(), "Lumiset") << name;
        EXPECT_TRUE(reads_right_to_left(plain)) << name;
    }
    // "hebrew" names the design texts even when a file of that name exists.
    write_language("hebrew", "[article]\nform.Caption=not applied\n");
    apply_language(form, app);
    EXPECT_EQ(form.windowTitle(), "Lumiset");
}

TEST_F(LanguageFixture, APipeADeviceOrAHugeFileIsNotRead)
{
    for (const HostileFile& file :
         hostile_files(program.path() + "/language", "Hostile", max_language_file_bytes)) {
        // Each file takes the name the language setting leads to; the rename fails if the one
        // before it is still there.
        ASSERT_TRUE(QFile::rename(file.path, program.path() + "/language/Hostile.lng")) << file.kind;
        app.interface_lang = "Hostile";
        apply_language(form, app);
        EXPECT_EQ(form.windowTitle(), "Lumiset") << file.kind;
        EXPECT_TRUE(reads_right_to_left(plain)) << file.kind;
        QFile::remove(program.path() + "/language/Hostile.lng");
        // QFile::remove does not delete a directory, so this clears the name when the entry was
        // one.
        QDir(program.path() + "/language/Hostile.lng").removeRecursively();
    }
}

TEST_F(LanguageFixture, OnlyTheListedPropertiesCanBeReached)
{
    write_language("English",
                   "[article]\n"
                   "plain.objectName=renamed\n"
                   "plain.styleSheet=color: red\n"
                   "plain.Visible=False\n"
                   "check.Enabled=0\n"
                   "check.Width=not a number\n"
                   "form.Visible=True\n");
    const QRect check_design = check->geometry();
    apply_language(form, app);
    EXPECT_EQ(plain->objectName(), "plain");
    EXPECT_TRUE(plain->styleSheet().isEmpty());
    // The form is never shown, so isVisible would be false for its children whatever the file
    // said; isHidden tells that this label was hidden by its own entry.
    EXPECT_TRUE(plain->isHidden());
    EXPECT_FALSE(check->isEnabled());
    // A value that is not a number leaves the width alone instead of counting as zero.
    EXPECT_EQ(check->geometry(), check_design);
    // A language file does not show a window.
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LanguageFixture, PositionsAreDesignTwipsOnTheScaledWindow)
{
    write_language("English", "[article]\nplain.Left=3000\nplain.Width=1500\nflip.Caption=Flip\n");
    auto* flip = make_control<QLabel>(&form, "flip", twips_rect(9000, 150, 1500, 300));
    // Must be in place before scale_form, which fits the form to this size.
    const ScopedScreenSize screen({1600, 1200});
    scale_form(form);
    apply_language(form, app);
    // 3000 twips are 200 design pixels, doubled on this screen to 400; the width goes from 100 to
    // 200 likewise.
    EXPECT_EQ(plain->x(), 400);
    // 100 twips are 6.67 pixels, doubled to 13.3 and cut to 13. The file gives flip a caption but
    // no position, so the move comes from apply_language itself.
    EXPECT_EQ(plain->width(), 200);
    // The picture editor's flip label moves to the left edge, 100 twips.
    EXPECT_EQ(flip->x(), 13);
}

TEST_F(LanguageFixture, PositionsAndSizesStayWithinTheScreen)
{
    const ScopedScreenSize screen({1024, 768});
    form.resize(600, 400);
    scale_form(form);
    // Taken after scaling, since the scaled size is the least the window may be given.
    const QSize design = form.size();
    for (const char* entries : {"form.Width=0\nform.Height=-1\n", "form.Left=1000000\nform.Top=1000000\n",
                                "form.Left=-1000000\nform.Width=1000000\nform.Height=1000000\n",
                                "count1.Left=1000000\ncount1.Top=-1000000\ncount1.Width=1000000\n"
                                "count1.Height=1000000\n"}) {
        SCOPED_TRACE(entries);
        // Undoes the round before, which may have moved or enlarged the form.
        form.setGeometry(0, 0, design.width(), design.height());
        write_language("English", QByteArray("[article]\n") + entries);
        apply_language(form, app);
        // Zero and negative sizes must not shrink the window below its design, while 1000000
        // twips, some 66667 pixels before scaling, must be cut to the screen.
        EXPECT_GE(form.width(), design.width());
        EXPECT_GE(form.height(), design.height());
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(form.frameGeometry()));
        EXPECT_LE(count1->width(), 1024);
        EXPECT_LE(count1->height(), 768);
        EXPECT_LE(std::abs(count1->x()), 1024);
        EXPECT_LE(std::abs(count1->y()), 768);
    }
}

TEST_F(LanguageFixture, ControlsWithoutACaptionAreNamedByTheirTooltip)
{
    write_language("English", "[article]\nnav(0).ToolTipText=Home\ncount1.Caption=Version\n");
    // Set in code and absent from the file: the accessible name is taken from whatever tooltip the
    // button ends up with.
    nav[1]->setToolTip(QStringLiteral("דף קודם"));
    apply_language(form, app);
    EXPECT_EQ(nav[0]->accessibleName(), "Home");
    EXPECT_EQ(nav[1]->accessibleName(), QStringLiteral("דף קודם"));
    // A control with a caption is named by it, as the toolkit does.
    EXPECT_TRUE(count1->accessibleName().isEmpty());
}

TEST_F(LanguageFixture, TooltipsNameTheShortcutsOnceWhateverTheLanguageSays)
{
    give_shortcuts(*nav[2], {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    name_shortcuts(*nav[3], {QKeySequence(Qt::Key_F1)});
    nav[2]->setToolTip(QStringLiteral("בצע שוב"));
    write_language("English", "[article]\nnav(3).ToolTipText=Help\n");
    // Applied again when the user picks another language: the keys stay named once.
    for (int round = 0; round < 2; ++round) {
        apply_language(form, app);
        // The file has no entry for this button, so the second round finds the tooltip with its
        // keys already added; adding them blindly would name them twice.
        EXPECT_EQ(nav[2]->toolTip(), QStringLiteral("בצע שוב (Ctrl+Shift+Z, Ctrl+Y)"));
        // Here each round sets the bare "Help" again, so the key has to be added after the file's
        // entries.
        EXPECT_EQ(nav[3]->toolTip(), "Help (F1)");
    }
    // A screen reader hears the words; the keys are the shortcut's own.
    EXPECT_EQ(nav[3]->accessibleName(), "Help");

    int clicks = 0;
    QObject::connect(nav[2], &QPushButton::clicked, [&clicks] { ++clicks; });
    form.show();
    // Qt fires a shortcut only in the active window, so the form is shown and activated before the
    // keys are sent.
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    nav[2]->setEnabled(false);
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Y, the second of the two keys, clicks once while the button is enabled; the press after
    // it was disabled adds nothing.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tarvelo::test
