// Undo and redo of the changes made to the version on show, with the edited
// mark clear exactly where the version is as it was saved.
#include "article_fixture.h"

#include "mainwindow/hit_area.h"
#include "model/document_store.h"
#include "pictureeditor/picedit.h"
#include "texteditor/line_box.h"
#include "texteditor/txtedit.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

namespace tarvelo::test {
namespace {

// Each test starts with "tall" on show and changes it as a user would, by clicks, editors and
// keys. Text object 2 and picture object 3 are the ones changed, and state() sums up the result so
// that two moments can be compared.
class HistoryTest : public ArticleTest {
public:
    void SetUp() override
    {
        ArticleTest::SetUp();
        show_tall();
    }
    // Changes only the first line of object 2 and commits it with the editor's own button; without
    // that click, click_and_edit would cancel the editor and nothing would change.
    void commit_text(const char* text)
    {
        click_and_edit(window->katava().at(2), [&](TxtEdit& editor) {
            editor.txtwrit().at(0)->setText(text);
            editor.updatetxt()->click();
        });
    }
    void commit_picture(const QString& photo)
    {
        // Queued before the click, because the click asks for a file first and the editor opens on
        // the answer.
        answers.file_answers = {photo};
        with_picture_editor([&] { click_hit_area(window->gpic().at(3), Qt::LeftButton); },
                            [](PicEdit& editor) { editor.findChild<QPushButton*>("putpic")->click(); });
    }
    // The window is active again once an editor has closed.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key, modifiers);
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    // What each kind of change leaves in the version and the colour button.
    std::string state() const
    {
        // The text comes from version 1 in the store, the picture from the current version and the
        // colour from the window, so an undo that restores the document but not the window shows
        // up too.
        return version_texts("tall", 1, 2).join("").toStdString() + " | " +
               select_picture(app.current_version, 3).child_value() + " | " + std::to_string(window->coll_colour());
    }
};

TEST_F(HistoryTest, EveryKindOfChangeIsUndoneAndRedoneWithTheKeys)
{
    const QString photo = write_photo("beach.png");
    // states[n] is the state after n changes, with states[0] as the version was opened, so undo
    // and redo can be checked by index.
    std::vector<std::string> states{state()};
    commit_text("new headline");
    states.push_back(state());
    commit_picture(photo);
    states.push_back(state());
    answers.colour_answers = {65280};
    control<QPushButton>("Coll")->click();
    states.push_back(state());
    click_hit_area(window->gpic().at(3), Qt::RightButton);
    states.push_back(state());
    EXPECT_EQ(states.back(), "new headline | nopic | 65280");
    EXPECT_EQ(window->history().count(), 4);

    // After each undo, `step` changes are still applied: the first undo goes from four to three
    // and must show states[3], the last must show states[0].
    for (int step = 3; step >= 0; --step) {
        undo();
        EXPECT_EQ(state(), states[step]) << "undone down to " << step;
    }
    EXPECT_TRUE(window->edited_mark_empty()) << "back as the version was chosen";
    undo();
    EXPECT_EQ(state(), states[0]) << "nothing left to undo";

    // Ctrl+Shift+Z and Ctrl+Y take turns, so each redoes two of the four steps.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> redo_keys[] = {
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Y, Qt::ControlModifier}};
    for (int step = 1; step <= 4; ++step) {
        key(redo_keys[step - 1].first, redo_keys[step - 1].second);
        EXPECT_EQ(state(), states[step]) << "redone up to " << step;
        EXPECT_FALSE(window->edited_mark_empty());
    }
}

TEST_F(HistoryTest, TheEditedMarkIsClearOnlyWhereTheVersionIsAsSaved)
{
    // The save falls between two steps: a text change, the save, then an emptied picture. The
    // saved point is thus position 1 of 2, and the mark must be clear there and set at both 0 and
    // 2.
    commit_text("saved headline");
    control<QPushButton>("updttxt")->click();
    ASSERT_TRUE(window->edited_mark_empty());
    click_hit_area(window->gpic().at(3), Qt::RightButton);
    ASSERT_FALSE(window->edited_mark_empty());

    undo();
    EXPECT_TRUE(window->edited_mark_empty());
    EXPECT_FALSE(control<QPushButton>("updttxt")->isEnabled());
    undo();
    EXPECT_FALSE(window->edited_mark_empty()) << "before the save is not what was saved";
    EXPECT_TRUE(control<QPushButton>("updttxt")->isEnabled());
    EXPECT_EQ(version_texts("tall", 1, 2), QStringList({"first"}));
    window->redo_edit();
    EXPECT_TRUE(window->edited_mark_empty());
    window->redo_edit();
    EXPECT_FALSE(window->edited_mark_empty());
}

// A cancelled editor or dialog is no change to undo.
TEST_F(HistoryTest, WhatWasCancelledLeavesNoStep)
{
    click_and_edit(window->katava().at(2), [](TxtEdit& editor) { editor.txtwrit().at(0)->setText("typed"); });
    answers.colour_answers = {std::nullopt};
    control<QPushButton>("Coll")->click();
    answers.file_answers = {write_photo("beach.png")};
    with_picture_editor([&] { click_hit_area(window->gpic().at(3), Qt::LeftButton); }, [](PicEdit&) {});
    EXPECT_EQ(window->history().count(), 0);
}

// Another version, another template, a new version and a deletion each end
// the history; the version on show keeps its content.
TEST_F(HistoryTest, LeavingTheVersionEndsTheHistory)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"version", [&] { choose_version(2); }},
        {"template", [&] { choose_template("two"); }},
        {"save as new", [&] { control<QPushButton>("savetxt")->click(); }},
        {"delete", [&] {
             answers.question_answers = {true};
             control<QPushButton>("deltext")->click();
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        restart_with_store();
        choose_template("tall");
        commit_text("edited");
        // In the delete case this answer is dropped: its own assignment of {true} replaces the
        // whole queue, so the deletion is confirmed.
        answers.question_answers.push_front(false);  // the save prompt of a version change
        leave();
        EXPECT_EQ(window->history().count(), 0);
        // Taken after leaving, so the key press that follows must find no old step to apply to
        // what is now on show.
        const std::string shown = state();
        undo();
        EXPECT_EQ(state(), shown);
    }
}

}  // namespace
}  // namespace tarvelo::test
