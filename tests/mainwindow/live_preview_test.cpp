// The preview follows the text editor while the user types: drawn from a
// scratch copy of the version, with the store and the output surface left
// as they were, and the stored cover back once the editor closes.
#include "article_fixture.h"

#include "mainwindow/preview_box.h"
#include "output/picform.h"
#include "texteditor/line_box.h"
#include "texteditor/txtedit.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace tarvelo::test {
namespace {

class LivePreviewTest : public ArticleTest {
public:
    // The real drawing routines, on the one-headline template.
    void open_two()
    {
        app.program_folder = program;
        window = std::make_unique<Article>(app);
        window->show();
        choose_template("two");
    }
    QImage shown() const { return control<PreviewBox>("prev")->persistent_image(); }
    QImage output() const { return window->picform()->pic_surface().image(); }
    // Types into line 0 and lets the editor's queued drawing run.
    static void type(TxtEdit& editor, const char* keys)
    {
        QTest::keyClicks(editor.txtwrit().at(0), keys);
        QCoreApplication::processEvents();
    }
};

TEST_F(LivePreviewTest, TypingRedrawsThePreviewOnlyAndCancelBringsBackTheStoredCover)
{
    open_two();
    const QImage stored = shown();
    const QImage stored_output = output();
    const QStringList stored_texts = version_texts("two", 1, 1);
    QImage first;
    QImage second;
    click_and_edit(window->katava().at(1), [&](TxtEdit& editor) {
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(), stored) << "opening the editor draws nothing";
        type(editor, "Hello");
        first = shown();
        type(editor, " world");
        second = shown();
        EXPECT_EQ(output(), stored_output);
        EXPECT_EQ(version_texts("two", 1, 1), stored_texts);
        EXPECT_TRUE(window->edited_mark_empty());
    });
    EXPECT_NE(first, stored);
    EXPECT_NE(second, first);
    EXPECT_EQ(shown(), stored);
    EXPECT_EQ(version_texts("two", 1, 1), stored_texts);
}

// What the preview showed while typing is the cover the commit stores.
TEST_F(LivePreviewTest, TheCommittedCoverIsTheOneShownWhileTyping)
{
    open_two();
    QImage typed;
    click_and_edit(window->katava().at(1), [&](TxtEdit& editor) {
        type(editor, "Headline");
        typed = shown();
        editor.updatetxt()->click();
    });
    EXPECT_EQ(version_texts("two", 1, 1), QStringList({"Headline"}));
    EXPECT_FALSE(window->edited_mark_empty());
    EXPECT_EQ(shown(), typed);
}

}  // namespace
}  // namespace tarvelo::test
