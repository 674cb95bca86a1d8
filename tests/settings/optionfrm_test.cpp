/*
 * Tests the settings dialog OptionFrm on real files in a temporary folder, from opening to
 * closing. A test first stores settings XML and, where it needs them, adds language files, then
 * builds the dialog, because the dialog takes its starting values from them. It then drives the
 * widgets directly and checks what they show, the settings in memory, the bytes on disk, and what
 * reached the recording host and the scripted dialogs.
 */
#include "model/paths.h"
#include "model/settings.h"
#include "platform/scripted_dialogs.h"
#include "settings/optionfrm.h"
#include "support/test_files.h"
#include "widgets/interface_language.h"
#include "widgets/tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

// Counts the dialog's requests to apply the language, so a test can tell a cancel (0) from an
// update (1).
struct RecordingHost : SettingsHost {
    int applied = 0;
    void apply_new_language() override { ++applied; }
};

// Member order matters: `answers` is built before `scoped`, which refers to it, and outlives it.
// `root` comes first, so its folder is removed last, after everything that works inside it.
struct OptionFrmFixture : ::testing::Test {
    QTemporaryDir root;
    AppState app;
    RecordingHost host;
    ScriptedDialogs answers;
    ScopedDialogs scoped{answers};

    void SetUp() override
    {
        app.program_folder = root.path() + "/program";
        app.appdata_dir = root.path() + "/workspace";
        QDir().mkpath(app.program_folder);
        QDir().mkpath(app.appdata_dir);
    }

    // Writes the settings file and loads it back, so a test starts from parsed XML rather than
    // from values set by hand. The language in use then equals the stored one; a test that needs
    // them to differ sets `interface_lang` afterwards.
    void store(const QByteArray& settings)
    {
        write_file(settings_path(app.appdata_dir), settings);
        load_settings(app);
        app.interface_lang = QString::fromStdString(setting_text(app, "interface/lang"));
    }

    // Names carry their extension, so a test can also plant a file that is no language. The
    // content has no name of its own; a test that needs one writes the file itself, once this has
    // made the folder.
    void add_languages(const QStringList& names)
    {
        QDir().mkpath(language_folder(app.program_folder));
        for (const QString& name : names)
            write_file(language_folder(app.program_folder) + "/" + name, "[optionfrm]\n");
    }

    // Keeps the order of the list, so comparing the result checks order and count as well as the
    // names.
    static QStringList items(const QComboBox& combo)
    {
        QStringList names;
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        return names;
    }
};

TEST_F(OptionFrmFixture, StartsFromTheStoredSettings)
{
    store("<interface><jpgcompress>60</jpgcompress><lang>french</lang><checknews>0</checknews></interface>");
    add_languages({"French.lng", "English.lng", "notes.txt"});
    // Replaces the nameless file just added, so the list shows "Français" while the choice below
    // is still the file name, "French". The stored "french" finds it despite its case.
    write_file(language_folder(app.program_folder) + "/French.lng", "[language]\nname=Français\n");
    OptionFrm settings(app, host, nullptr);
    EXPECT_EQ(settings.slider()->value(), 60);
    EXPECT_EQ(settings.counter()->text(), "60");
    EXPECT_EQ(items(*settings.langinter()), QStringList({QStringLiteral("עברית"), "English", QStringLiteral("Français")}));
    EXPECT_EQ(settings.language_choice(), "French");
    EXPECT_FALSE(settings.checknews()->isChecked());
}

// A file names itself; one that does not is shown by its file name.
TEST_F(OptionFrmFixture, TheListShowsEachLanguageInItsOwnName)
{
    store("<interface><lang>Klingon</lang></interface>");
    add_languages({"Spanish.lng", "Klingon.lng"});
    write_file(language_folder(app.program_folder) + "/Deutsch-Schweiz.lng",
               "[language]\nname=Schwiizerdütsch\nlocale=de\n[optionfrm]\n");
    OptionFrm settings(app, host, nullptr);
    // Hebrew leads although it has no file. The rest follow their file names, not the names shown:
    // Deutsch-Schweiz puts "Schwiizerdütsch" before "Klingon".
    EXPECT_EQ(items(*settings.langinter()),
              QStringList({QStringLiteral("עברית"), QStringLiteral("Schwiizerdütsch"), "Klingon", "Spanish"}));
    EXPECT_EQ(settings.language_choice(), "Klingon");
    EXPECT_EQ(language_identity(app.program_folder, "Deutsch-Schweiz").locale, "de");
    // Spanish.lng has no locale line, yet its file name gives "es"; Klingon gives an empty locale.
    EXPECT_EQ(language_identity(app.program_folder, "Spanish").locale, "es");
    EXPECT_EQ(language_identity(app.program_folder, "hebrew").locale, "he");
    EXPECT_EQ(language_identity(app.program_folder, "Klingon").locale, "");
}

TEST_F(OptionFrmFixture, WithoutALanguageFolderOnlyHebrewIsOffered)
{
    store("<interface><jpgcompress>75</jpgcompress><lang>English</lang></interface>");
    app.interface_lang = "hebrew";  // as the missing English.lng left it
    OptionFrm settings(app, host, nullptr);
    EXPECT_EQ(items(*settings.langinter()), QStringList({QStringLiteral("עברית")}));
    EXPECT_EQ(settings.language_choice(), "Hebrew");
}

// Missing or not a truth value: the check stays on, as before it could be
// turned off.
TEST_F(OptionFrmFixture, TheNewsCheckIsOnUnlessTheSettingsTurnItOff)
{
    // An empty `element` leaves the setting out altogether, which differs from the last case,
    // where it is present without text.
    const struct {
        const char* element;
        bool on;
    } cases[] = {{"", true},
                 {"<checknews>1</checknews>", true},
                 {"<checknews>0</checknews>", false},
                 {"<checknews>false</checknews>", false},
                 {"<checknews>sometimes</checknews>", true},
                 {"<checknews></checknews>", true}};
    for (const auto& c : cases) {
        store(QByteArray("<interface><lang>Hebrew</lang>") + c.element + "</interface>");
        EXPECT_EQ(news_check_on(app), c.on) << c.element;
        EXPECT_EQ(OptionFrm(app, host, nullptr).checknews()->isChecked(), c.on) << c.element;
    }
}

TEST_F(OptionFrmFixture, TypedQualityMovesTheSliderOnlyToANumberInItsRange)
{
    store("<interface><jpgcompress>75</jpgcompress><lang>Hebrew</lang></interface>");
    OptionFrm settings(app, host, nullptr);
    const struct {
        const char* typed;
        // One dialog serves all the cases, so the expected value depends on the case before:
        // "abc", "150" and "-1" leave the 80 set by "80", and the empty text leaves the 100.
        int slider;
    } cases[] = {{"80", 80}, {"abc", 80}, {"150", 80}, {"-1", 80}, {"0", 0}, {"100", 100}, {"", 100}};
    for (const auto& typed : cases) {
        // setText bypasses any check on typed keys, so even "150" stays in the box while the
        // slider ignores it.
        settings.counter()->setText(typed.typed);
        EXPECT_EQ(settings.slider()->value(), typed.slider) << typed.typed;
        EXPECT_EQ(settings.counter()->text(), typed.typed);
    }
    // A page step of 10 takes the slider from 100 to 90 and fills the box, which the last case
    // left empty.
    settings.slider()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(settings.slider()->value(), 90);
    EXPECT_EQ(settings.counter()->text(), "90");
}

// Keys that would make the text a number the slider cannot take are refused,
// so the box never shows a quality other than the one the update stores.
TEST_F(OptionFrmFixture, TheQualityBoxTakesNoKeyThatLeavesTheSlidersRange)
{
    store("<interface><jpgcompress>75</jpgcompress><lang>Hebrew</lang></interface>");
    OptionFrm settings(app, host, nullptr);
    // Keys are judged one at a time: "150" passes 1 and 15 and loses the 0, "1000" stops at 100,
    // and "-3" loses its minus and keeps the 3.
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {{"150", "15"}, {"100", "100"}, {"1000", "100"}, {"7a", "7"}, {"-3", "3"}, {"0", "0"}};
    for (const auto& c : cases) {
        settings.counter()->clear();
        QTest::keyClicks(settings.counter(), c.keys);
        EXPECT_EQ(settings.counter()->text(), c.shown) << c.keys;
        EXPECT_EQ(QString::number(settings.slider()->value()), c.shown) << c.keys;
    }
}

TEST_F(OptionFrmFixture, TheCloseBoxKeepsThePreviousSettings)
{
    const QByteArray stored = "<interface><jpgcompress>75</jpgcompress><lang>French</lang></interface>";
    store(stored);
    add_languages({"French.lng", "English.lng"});
    OptionFrm settings(app, host, nullptr);
    settings.counter()->setText("20");
    settings.langinter()->setCurrentText("English");
    // Closing a QDialog by its window button ends in reject() too.
    settings.reject();
    EXPECT_EQ(setting_text(app, "//jpgcompress"), "75");
    EXPECT_EQ(app.interface_lang, "French");
    EXPECT_EQ(read_file(settings_path(app.appdata_dir)), stored);
    EXPECT_EQ(host.applied, 0);
}

TEST_F(OptionFrmFixture, UpdateStoresTheSettingsAndAppliesTheLanguage)
{
    // Line breaks, an element the dialog does not know and a missing checknews show what a save
    // preserves: the first two survive, and checknews is added as the last child, directly before
    // the closing tag.
    store("<interface>\r\n<jpgcompress>75</jpgcompress>\r\n<kept>x</kept>\r\n<lang>French</lang>\r\n</interface>");
    add_languages({"French.lng", "English.lng"});
    OptionFrm settings(app, host, nullptr);
    settings.counter()->setText("42");
    settings.langinter()->setCurrentText("English");
    settings.checknews()->setChecked(false);
    settings.update_Click();
    EXPECT_EQ(app.interface_lang, "English");
    EXPECT_EQ(host.applied, 1);
    EXPECT_EQ(settings.result(), QDialog::Accepted);
    EXPECT_EQ(read_file(settings_path(app.appdata_dir)),
              "<interface>\r\n<jpgcompress>42</jpgcompress>\r\n<kept>x</kept>\r\n<lang>English</lang>\r\n"
              "<checknews>0</checknews></interface>\r\n");
    EXPECT_TRUE(answers.calls.empty());
}

TEST_F(OptionFrmFixture, UpdateAddsAMissingSettingAndSaysWhenTheFileCannotBeWritten)
{
    store("<interface><lang>Hebrew</lang></interface>");
    OptionFrm settings(app, host, nullptr);
    // Without a stored quality the slider starts at 0.
    EXPECT_EQ(settings.slider()->value(), 0);
    settings.counter()->setText("75");
    // With its folder gone the settings file cannot be written, yet the new quality must still be
    // held in memory.
    QDir(app.appdata_dir).removeRecursively();
    settings.update_Click();
    EXPECT_EQ(setting_text(app, "//jpgcompress"), "75");
    EXPECT_EQ(app.interface_lang, "Hebrew");
    const auto messages = answers.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(tag(settings.update_button()))) << messages[0].text.toStdString();
    // The settings hold for this run all the same.
    EXPECT_EQ(host.applied, 1);
}

}  // namespace
}  // namespace tarvelo::test
