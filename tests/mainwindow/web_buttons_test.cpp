/*
 * Checks that the navigation buttons leave the cover: the version and view frames hide and the
 * list has no current template. Pending edits are asked about first, and if saving them fails the
 * cover stays as it was.
 */
#include "article_fixture.h"

#include "mainwindow/template_list.h"

#include <QPushButton>

namespace tarvelo::test {
namespace {

TEST_F(ArticleTest, WebButtonsWithoutABrowserStillLeaveTheCover)
{
    install_store();
    open_window();
    for (int index : {0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        // Each press hides the frames, so the template is chosen again before the next button.
        choose_template("tall");
        ASSERT_FALSE(control<QWidget>("Frview")->isHidden());
        window->nav(index)->click();
        EXPECT_TRUE(control<QWidget>("Frversion")->isHidden());
        EXPECT_TRUE(control<QWidget>("Frview")->isHidden());
        EXPECT_EQ(control<TemplateList>("tavnit")->currentItem(), nullptr);
    }
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_EQ(window->nav(0)->toolTip(), QStringLiteral("דף הבית"));
    EXPECT_EQ(window->nav(3)->toolTip(), QStringLiteral("עזרה (F1)"));
}

TEST_F(ArticleTest, AWebButtonWhoseSaveFailsKeepsTheCoverWithItsEdits)
{
    open_tall_with_an_edit_that_cannot_be_saved();
    answers.question_answers = {true};
    window->nav(3)->click();
    EXPECT_EQ(answers.calls_of("question").size(), 1u);
    EXPECT_EQ(answers.calls_of("message").size(), 1u);
    EXPECT_FALSE(control<QWidget>("Frversion")->isHidden());
    // Stops the test here if no row is current, as the next line reads its text.
    ASSERT_NE(control<TemplateList>("tavnit")->currentItem(), nullptr);
    EXPECT_EQ(control<TemplateList>("tavnit")->currentItem()->text(), "tall");
    EXPECT_FALSE(window->edited_mark_empty());
}

}  // namespace
}  // namespace tarvelo::test
