// The text editor as the main window opens it: on the clicked object, with
// the commit reaching the preview, the save buttons and the store file.
#include "article_fixture.h"

#include "mainwindow/hit_area.h"
#include "output/picform.h"
#include "texteditor/line_box.h"
#include "texteditor/txtedit.h"
#include "widgets/tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace tarvelo::test {
namespace {

TEST_F(ArticleTest, ATextClickOpensTheEditorOnItsObjectAndCancelChangesNothing)
{
    install_store();
    open_window();
    choose_template("tall");
    QString shown;
    const QString object_tag = click_and_edit(window->katava().at(2), [&](TxtEdit& editor) {
        shown = editor.txtwrit().at(0)->text();
        editor.txtwrit().at(0)->setText("typed");
    });
    EXPECT_EQ(object_tag, "1");
    EXPECT_EQ(shown, "first");
    EXPECT_EQ(version_texts("tall", 1, 2), QStringList({"first"}));
    EXPECT_TRUE(window->edited_mark_empty());
}

// A headline typed in Hebrew is committed, saved with the save button and
// read back from the store file by the next run.
TEST_F(ArticleTest, ACommittedHeadlineIsSavedAndReadBackAfterARestart)
{
    install_store();
    open_window();
    choose_template("tall");
    const QString headline = QStringLiteral("כותרת ראשית חדשה");
    click_and_edit(window->katava().at(2), [&](TxtEdit& editor) {
        editor.txtwrit().at(0)->setText(headline);
        editor.updatetxt()->click();
    });
    EXPECT_EQ(version_texts("tall", 1, 2), QStringList({headline}));
    EXPECT_FALSE(window->edited_mark_empty());
    auto* save = control<QPushButton>("updttxt");
    ASSERT_TRUE(save->isEnabled());
    EXPECT_EQ(save->text(), QStringLiteral("שמור"));
    save->click();

    window.reset();
    open_window();
    choose_template("tall");
    EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({headline}));
    QString shown;
    click_and_edit(window->katava().at(2), [&](TxtEdit& editor) { shown = editor.txtwrit().at(0)->text(); });
    EXPECT_EQ(shown, headline);
}

TEST_F(ArticleTest, TheMastheadTextOpensInTheEditorOnceItsSwitchIsOn)
{
    install_store();
    open_window();
    choose_template("tall");
    control<QCheckBox>("kotxt")->click();
    ASSERT_EQ(window->katava().count(4), 1u);
    EXPECT_EQ(click_and_edit(window->katava().at(4), [](TxtEdit&) {}), "3");
}

// Every script a user may type is drawn on the cover and saved unchanged.
TEST_F(ArticleTest, TextOfEveryScriptIsDrawnSavedAndReadBack)
{
    app.program_folder = program;
    window = std::make_unique<Article>(app);
    window->show();
    choose_template("two");
    for (const char* words : {"שלום עולם", "مرحبا بالعالم", "Привет, мир", "Γειά σου Κόσμε", "Ça déjà vu, naïve",
                              "Emoji 🎉👍🏽"}) {
        SCOPED_TRACE(words);
        click_and_edit(window->katava().at(1), [&](TxtEdit& editor) {
            editor.txtwrit().at(0)->setText(QString::fromUtf8(words));
            editor.updatetxt()->click();
        });
        // The object's box (600, 600, 4800 x 1200 twips) holds dark text on the paper.
        const QImage& cover = window->picform()->pic_surface().image();
        int dark = 0;
        for (int y = 40; y < 120; ++y)
            for (int x = 40; x < 360; ++x)
                dark += qGray(cover.pixel(x, y)) < 96;
        EXPECT_GT(dark, 50);
        control<QPushButton>("updttxt")->click();
        EXPECT_EQ(saved_texts("two", 1, 1), QStringList({QString::fromUtf8(words)}));
    }
}

}  // namespace
}  // namespace tarvelo::test
