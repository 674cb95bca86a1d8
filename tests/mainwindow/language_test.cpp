/*
 * Checks the interface languages on the windows the program builds: that language files and
 * controls match, that texts are translated, and that layout and reading direction follow the
 * language. SetUp copies the bundled language files into the temporary program folder, and
 * start_in stores a language in the settings before it opens the main window, which picks it up on
 * opening. A test that goes through several languages therefore drops the window and starts again
 * for each one. for_each_window then hands the main, output, settings, text editor and picture
 * editor windows to a check.
 */
#include "article_fixture.h"

#include "model/paths.h"
#include "model/settings.h"
#include "output/picform.h"
#include "pictureeditor/picedit.h"
#include "mainwindow/web_panes.h"
#include "settings/optionfrm.h"
#include "texteditor/txtedit.h"
#include "support/test_files.h"
#include "widgets/accessible_names.h"
#include "widgets/control_properties.h"
#include "widgets/form_controls.h"
#include "widgets/language_file.h"
#include "widgets/language_keys.h"
#include "widgets/tag.h"
#include "widgets/twips_geometry.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>

namespace tarvelo::test {
namespace {

// The environment must name the program's real folder here; the fixture's own `program` is a
// temporary one that starts without these files.
QString bundled_language_folder()
{
    return language_folder(qEnvironmentVariable("TARVELO_PROGRAM_DIR"));
}

QStringList bundled_languages()
{
    QStringList names;
    // The last four characters are the extension: English.lng gives English, the form that the
    // setting and interface_lang use.
    for (const QString& file : QDir(bundled_language_folder()).entryList({"*.lng"}, QDir::Files, QDir::Name))
        names << file.chopped(4);
    return names;
}

// Trimming comes first, so a line ending in a carriage return still loses its closing bracket and
// not the return: "[article]" gives "article".
QStringList section_names(const QString& text)
{
    QStringList names;
    for (const QString& line : text.split('\n'))
        if (line.trimmed().startsWith('['))
            names << line.trimmed().mid(1).chopped(1);
    return names;
}

// One character of the Hebrew Unicode block, U+0590 to U+05FF, is enough, so a text that is only
// partly translated is caught as well.
bool has_hebrew(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0590 && c.unicode() <= 0x05FF; });
}

// The windows of the program, each as the program makes it.
class LanguageTest : public ArticleTest {
public:
    void SetUp() override
    {
        ArticleTest::SetUp();
        // Has to be set before a window opens, since the window makes its panes from it; without
        // it there would be no control `Web` to check.
        web_panes_maker = [](QWidget* window) { return std::make_unique<BlankWebPanes>(window); };
        QDir().mkpath(language_folder(program));
        for (const QString& name : bundled_languages())
            QFile::copy(bundled_language_folder() + "/" + name + ".lng", language_folder(program) + "/" + name + ".lng");
    }

    void start_in(const char* language)
    {
        // The settings file must be there before open_window, because the language is taken up
        // when the window is made.
        QDir().mkpath(appdata + "/Verodi/Tarvelo");
        write_file(appdata + "/Verodi/Tarvelo/config.xml",
                   QByteArray("<interface><jpgcompress>75</jpgcompress><lang>") + language + "</lang></interface>");
        open_window();
    }

    // Runs `check` on every window the language files address.
    void for_each_window(const std::function<void(const QString&, QWidget&)>& check)
    {
        // The settings window and both editors are locals that live until this function returns,
        // so a check must not keep a reference to them for later use.
        check("article", *window);
        check("picform", picform());
        OptionFrm settings(app, *window, window.get());
        check("optionfrm", settings);
        TxtEdit editor(app, *window, window.get());
        check("txtedit", editor);
        PicEdit pictures(app, *window, window.get());
        check("picedit", pictures);
    }

    PicForm& picform()
    {
        // The output window need not exist yet. Applying the language is what brings it into
        // being, and the return below relies on that.
        if (!window->picform())
            window->apply_new_language();
        return *window->picform();
    }
};

TEST_F(LanguageTest, EveryKeyOfEveryBundledFileNamesAControlAndPropertyOfItsWindow)
{
    ASSERT_TRUE(bundled_languages().contains("English"));
    // Guards the loops below: with an empty folder they would run over nothing and the test would
    // pass.
    ASSERT_GE(bundled_languages().size(), 4);
    open_window();
    std::map<QString, QWidget*> windows;
    for_each_window([&](const QString& name, QWidget& form) {
        for (const QString& language : bundled_languages()) {
            // The files are read from the bundled folder itself, not from the copies, so this is
            // the text that ships.
            const QString text = decode_language_text(read_file(bundled_language_folder() + "/" + language + ".lng"), false);
            EXPECT_TRUE(section_names(text).contains(name)) << language.toStdString() << " lacks " << name.toStdString();
            // The high limit takes in the whole section, to be compared with what the default
            // limit reads.
            const QStringList entries = read_language_section(text, name, 1 << 20);
            // Every entry is read: none falls beyond the part of a section that is read.
            EXPECT_EQ(read_language_section(text, name), entries) << language.toStdString() << " " << name.toStdString();
            for (const QString& entry : entries) {
                // The key is what stands before the first equals sign; the text after it may hold
                // more of them, which is why the count below is at least one and not exactly one.
                const std::optional<LanguageKeyTarget> key = resolve_language_key(form, entry.section('=', 0, 0));
                const std::string where = (language + " [" + name + "] " + entry).toStdString();
                // Stops before the empty optional is used. Inside a lambda this leaves only the
                // lambda, so the check goes on with the next window.
                ASSERT_TRUE(key) << where;
                EXPECT_TRUE(has_control_property(*key->target, key->property)) << where;
                EXPECT_GE(entry.count('='), 1) << where;
            }
        }
        // Only the names are used afterwards; the editors behind most of these pointers are gone
        // once for_each_window returns.
        windows[name] = &form;
    });
    for (const QString& language : bundled_languages()) {
        const QString text = decode_language_text(read_file(bundled_language_folder() + "/" + language + ".lng"), false);
        // The reverse check: a section must belong to one of the windows just visited. The one
        // called "language" is allowed without a window.
        for (const QString& section : section_names(text))
            EXPECT_TRUE(windows.count(section) || section == "language")
                << language.toStdString() << " names no window: " << section.toStdString();
    }
}

TEST_F(LanguageTest, EveryBundledLanguageTranslatesEveryTextAndNamesEveryControl)
{
    // Hebrew runs through the same loop, but only for the accessible names; the searches for
    // leftover Hebrew are skipped for it.
    for (const QString& language : QStringList{"hebrew"} + bundled_languages()) {
        window.reset();
        start_in(language.toUtf8().constData());
        EXPECT_EQ(app.interface_lang, language);
        for_each_window([&](const QString& name, QWidget& form) {
            const std::string where = (language + " " + name).toStdString();
            if (language != "hebrew") {
                EXPECT_FALSE(has_hebrew(form.windowTitle())) << where;
            }
            for (QWidget* control : form_controls(form)) {
                const std::string what = where + " " + control->objectName().toStdString();
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(accessible, nullptr) << what;
                // Frames and toolbars group controls without a name of their
                // own; an empty label shows nothing; the web pane is named by
                // the page it shows; a picture kept hidden is never offered.
                const ControlKind kind = control_kind(*control);
                const bool nothing_to_name = kind == ControlKind::container || kind == ControlKind::toolbar ||
                                             control->objectName() == "PiP" ||
                                             control->objectName() == "Web" ||
                                             (qobject_cast<QLabel*>(control) && control_caption(*control).isEmpty());
                if (!nothing_to_name) {
                    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << what;
                }
                if (language == "hebrew")
                    continue;
                EXPECT_FALSE(has_hebrew(control_caption(*control))) << what;
                EXPECT_FALSE(has_hebrew(control->toolTip())) << what;
                EXPECT_FALSE(has_hebrew(tag(control))) << what;
                // Buttons held as actions carry their own texts and tooltips, so they are looked
                // at apart from the control they sit on.
                for (const QAction* button : control->actions()) {
                    EXPECT_FALSE(has_hebrew(button->toolTip())) << what << " " << button->objectName().toStdString();
                    EXPECT_FALSE(has_hebrew(button->text())) << what << " " << button->objectName().toStdString();
                }
            }
        });
    }
}

// No start_in here: the test sets no language, so what shows is the default.
TEST_F(LanguageTest, ANewUserSeesTheMainWindowInEnglishReadFromTheLeft)
{
    open_window();
    EXPECT_EQ(app.interface_lang, "English");
    EXPECT_EQ(control<QPushButton>("proper")->text(), "Settings");
    // The number is joined by a no-break space, which an ordinary space in the expected text would
    // not equal.
    EXPECT_EQ(control<QLabel>("count1")->text(), QStringLiteral("Version\u00A01"));
    EXPECT_EQ(control<QPushButton>("cmdExit1")->layoutDirection(), Qt::LeftToRight);
    // The template column moves to the left, the preview to the right.
    EXPECT_EQ(control<QWidget>("title")->x(), 10);
    EXPECT_EQ(control<QWidget>("prev")->x(), 200);
    EXPECT_EQ(control<QWidget>("Web")->geometry(), control<QWidget>("prev")->geometry());
    // Home first, from the left; back now points left.
    const QList<QPushButton*> nav = window->findChildren<QPushButton*>("nav");
    // The four buttons share the name `nav` and are told apart by their order alone; the count is
    // asserted before they are indexed.
    ASSERT_EQ(nav.size(), 4);
    EXPECT_EQ(nav[0]->x(), 10);
    EXPECT_EQ(nav[1]->text(), QStringLiteral("←"));
    EXPECT_EQ(nav[0]->accessibleName(), "Home page");
    EXPECT_TRUE(window->windowTitle().startsWith(QCoreApplication::applicationName() + "  "));
}

TEST_F(LanguageTest, ThePictureEditorsFlipAndPositionChoicesMoveToTheLeftEdge)
{
    open_window();
    PicEdit pictures(app, *window, window.get());
    auto* flip = pictures.findChild<QWidget*>("flip");
    EXPECT_EQ(flip->x(), pixels(100));
    // A position counts from the parent's edge, so x proves the left edge only together with the
    // container the control sits in.
    EXPECT_EQ(flip->parentWidget()->objectName(), "tkContainer1");
    for (QWidget* choice : pictures.findChildren<QWidget*>("picstat"))
        EXPECT_EQ(choice->x(), pixels(100));
}

TEST_F(LanguageTest, TheUpdateButtonSwitchesTheMainAndOutputWindowsAtOnce)
{
    start_in("Hebrew");
    // The setting holds "Hebrew", but the running program knows the language as "hebrew".
    EXPECT_EQ(app.interface_lang, "hebrew");
    const QString caption = window->windowTitle();
    {
        // The settings window lives only in this block, so the checks after it see what the switch
        // left in the main and output windows.
        OptionFrm settings(app, *window, window.get());
        EXPECT_EQ(settings.language_choice(), "Hebrew");
        settings.langinter()->setCurrentText("English");
        settings.update_Click();
    }
    EXPECT_TRUE(answers.calls_of("message").empty());
    // The choice must be both in the settings held in memory and in the file on disk.
    EXPECT_EQ(setting_text(app, "//lang"), "English");
    EXPECT_TRUE(read_file(app.appdata_dir + "/config.xml").contains("<lang>English</lang>"));
    EXPECT_EQ(control<QPushButton>("proper")->text(), "Settings");
    EXPECT_EQ(control<QLabel>("count1")->text(), QStringLiteral("Version\u00A01"));
    // The title took its form in Hebrew, and the switch must leave it alone.
    EXPECT_EQ(window->windowTitle(), caption);
    ASSERT_NE(window->picform(), nullptr);
    EXPECT_EQ(window->picform()->findChild<QPushButton*>("cmdSave")->text(), "Save picture");
    // The frames the file does not name turn with the window.
    for (QWidget* turned : {static_cast<QWidget*>(window.get()), control<QWidget>("Frversion"),
                            window->picform()->findChild<QWidget*>("tkContainer2")})
        EXPECT_EQ(turned->layoutDirection(), Qt::LeftToRight) << turned->objectName().toStdString();

    // Back to Hebrew: stored, but the open windows keep their texts until
    // the next start, which the settings window says.
    {
        OptionFrm settings(app, *window, window.get());
        settings.langinter()->setCurrentIndex(0);
        settings.update_Click();
    }
    EXPECT_EQ(setting_text(app, "//lang"), "Hebrew");
    EXPECT_EQ(control<QPushButton>("proper")->text(), "Settings");
    // The switch to English gave no message, so this one belongs to the return to Hebrew.
    ASSERT_EQ(answers.calls_of("message").size(), 1u);
    EXPECT_EQ(answers.calls_of("message")[0].text, "Hebrew will show from the next start of the program.");
}

// Qt's own buttons and dialogs speak the interface language and read in its
// direction; a language switched to while running takes over at once.
TEST_F(LanguageTest, QtsOwnTextsAndReadingDirectionFollowTheInterfaceLanguage)
{
    // Builds a new box on each call, so its text comes from the translation in force at that
    // moment. The ampersand that marks the shortcut letter is dropped: "&Yes" gives "Yes".
    const auto button_text = [](QDialogButtonBox::StandardButton which) {
        QDialogButtonBox box(which);
        return box.button(which)->text().remove('&');
    };
    const struct {
        const char* language;
        const char* yes;
        const char* cancel;
        const char* save;
        Qt::LayoutDirection direction;
    } cases[] = {{"French", "Oui", "Annuler", "Enregistrer", Qt::LeftToRight},
                 {"German", "Ja", "Abbrechen", "Speichern", Qt::LeftToRight},
                 {"Spanish", "Sí", "Cancelar", "Guardar", Qt::LeftToRight},
                 {"English", "Yes", "Cancel", "Save", Qt::LeftToRight},
                 {"Hebrew", "כן", "ביטול", "שמור", Qt::RightToLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        window.reset();
        start_in(c.language);
        EXPECT_EQ(button_text(QDialogButtonBox::Yes), QString::fromUtf8(c.yes));
        EXPECT_EQ(button_text(QDialogButtonBox::Cancel), QString::fromUtf8(c.cancel));
        EXPECT_EQ(button_text(QDialogButtonBox::Save), QString::fromUtf8(c.save));
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
    }
    // The loop ended in Hebrew, so this switch to German has to turn the direction as well as the
    // texts.
    OptionFrm settings(app, *window, window.get());
    settings.langinter()->setCurrentIndex(settings.langinter()->findData("German"));
    settings.update_Click();
    EXPECT_EQ(button_text(QDialogButtonBox::Cancel), "Abbrechen");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// A left-to-right interface asks from the left, and the picture editor's
// vertical bar runs down the right of the preview; in Hebrew, the left.
TEST_F(LanguageTest, QuestionsAndThePictureEditorsBarReadInTheInterfacesDirection)
{
    for (const auto& [language, right_to_left] : {std::pair{"English", false}, std::pair{"Hebrew", true}}) {
        SCOPED_TRACE(language);
        window.reset();
        install_store();
        start_in(language);
        choose_template("tall");
        // Clears what earlier steps recorded, so that exactly one question can be asserted. The
        // scripted answer is no, which declines the deletion.
        answers.calls.clear();
        answers.question_answers = {false};
        control<QPushButton>("deltext")->click();
        ASSERT_EQ(answers.calls_of("question").size(), 1u);
        EXPECT_EQ(answers.calls_of("question")[0].right_to_left, right_to_left);

        PicEdit pictures(app, *window, window.get());
        const QRect preview = pictures.orginal()->geometry();
        const QRect bar = pictures.findChild<QWidget*>("scrollv")->geometry();
        // The bar starts level with the preview, and the strict comparisons below keep the two
        // from overlapping.
        EXPECT_EQ(bar.top(), preview.top());
        if (right_to_left)
            EXPECT_LT(bar.right(), preview.left());
        else
            EXPECT_GT(bar.left(), preview.right());
    }
}

// Every window reads in the interface's direction, the controls no language
// file names too (frames, the output window's credit and version, the text
// editor's line markers); the Hebrew interface keeps the design.
TEST_F(LanguageTest, EveryWindowReadsInTheInterfacesDirection)
{
    // Looked up with at(), which throws for a missing key, so a window without such controls still
    // needs its empty entry.
    const std::map<QString, QStringList> unnamed = {
        {"article", {"title", "Frversion", "Frview"}},
        {"picform", {"Frame1", "tkContainer1", "resframe", "savedframe", "tkContainer2", "credit", "version"}},
        {"txtedit", {"Lin", "ALLI", "tkContainer1", "tkContainer2"}},
        {"picedit", {"Frame2", "PiP", "tkContainer1"}},
        {"optionfrm", {}},
    };
    for (const auto& [language, direction] : {std::pair{"English", Qt::LeftToRight}, std::pair{"Hebrew", Qt::RightToLeft}}) {
        SCOPED_TRACE(language);
        window.reset();
        install_store();
        start_in(language);
        choose_template("tall");
        // direction is copied under its own name because a structured binding cannot be captured
        // by reference before C++20.
        const auto check = [&, direction = direction](const QString& name, QWidget& form) {
            EXPECT_EQ(form.layoutDirection(), direction) << name.toStdString();
            for (const QString& control_name : unnamed.at(name))
                for (QWidget* control : form.findChildren<QWidget*>(control_name))
                    EXPECT_EQ(control->layoutDirection(), direction) << (name + " " + control_name).toStdString();
        };
        for_each_window(check);
        // The lines the editor adds for an object read as the first one.
        // Every headline of two lines, so the editor adds one.
        for (const pugi::xpath_node& line : app.current_version.select_nodes("text"))
            line.node().parent().insert_copy_after(line.node(), line.node());
        // Keeps the highest number of line markers seen in any editor. Without at least two, the
        // direction of an added line would never have been tested.
        qsizetype most_lines = 0;
        for (const auto& [number, headline] : window->katava())
            click_and_edit(headline, [&](TxtEdit& editor) {
                most_lines = std::max(most_lines, editor.findChildren<QLabel*>("ALLI").size());
                check("txtedit", editor);
                for (QWidget* tick : editor.findChildren<QWidget*>("Checkk"))
                    EXPECT_EQ(tick->layoutDirection(), direction);
            });
        EXPECT_GE(most_lines, 2);
    }
}

TEST_F(LanguageTest, TheSettingsButtonOpensTheSettingsWindowModally)
{
    open_window();
    bool opened = false;
    // proper_Click does not return while the settings window is open, so the check is queued first
    // and runs inside that window's event loop. Rejecting the window lets the click finish.
    QTimer::singleShot(0, [&] {
        auto* settings = qobject_cast<OptionFrm*>(QApplication::activeModalWidget());
        opened = settings != nullptr && settings->windowTitle() == "Settings";
        if (settings)
            settings->reject();
    });
    window->proper_Click();
    EXPECT_TRUE(opened);
}

TEST_F(LanguageTest, TheProgramsOwnMessagesSpeakTheLanguage)
{
    open_tall_with_an_edit_that_cannot_be_saved();
    window->updttxt_Click();
    const auto messages = answers.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    // Only the opening sentence is compared; what follows the line break is left open.
    EXPECT_TRUE(messages[0].text.startsWith("The versions were not saved.\n")) << messages[0].text.toStdString();
}

}  // namespace
}  // namespace tarvelo::test
