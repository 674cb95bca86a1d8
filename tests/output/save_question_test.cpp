/*
 * Opens the real save question and answers it from inside its own event loop. answered() queues an
 * action and then opens the box; once the box runs, the action notes the captions if asked to and
 * presses, types or closes, and the resulting SaveChoice is returned.
 */
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// The question's buttons as shown, then `answer` run on the box.
SaveChoice answered(const std::function<void(QMessageBox&)>& answer, QStringList* buttons = nullptr)
{
    // Queued before the box opens, since save_question blocks until it is answered. The captured
    // references hold because this function is still waiting when the timer fires.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (buttons)
            for (QAbstractButton* button : box->buttons())
                *buttons << button->text();
        answer(*box);
    });
    QtDialogs dialogs;
    return dialogs.save_question(nullptr, {"Save the changes?", "Tarvelo", "Save", "Don't Save", "Cancel"});
}

}  // namespace

TEST(SaveQuestion, EachButtonAnswersAndEscapeOrClosingCancels)
{
    QStringList buttons;
    EXPECT_EQ(answered([](QMessageBox& box) { box.defaultButton()->click(); }, &buttons), SaveChoice::save);
    // Button order differs between platforms, so the captions are sorted before comparing.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Cancel", "Don't Save", "Save"}));
    const auto click = [](const QString& caption) {
        return [caption](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == caption)
                    button->click();
        };
    };
    EXPECT_EQ(answered(click("Don't Save")), SaveChoice::discard);
    EXPECT_EQ(answered(click("Cancel")), SaveChoice::cancel);
    EXPECT_EQ(answered([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), SaveChoice::cancel);
    EXPECT_EQ(answered([](QMessageBox& box) { box.close(); }), SaveChoice::cancel);
}
