// Undo and redo of the changes made to the version on show since it was
// chosen. The edited mark follows the history: it is clear exactly where the
// version is as it was last saved (or as it was chosen).
#include "mainwindow/article.h"

#include <QKeySequence>
#include <QShortcut>
#include <QUndoStack>

namespace tarvelo {

void Article::build_history()
{
    history_ = new QUndoStack(this);
    const auto add_shortcut = [this](QKeyCombination keys, void (Article::*step)()) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, step);
    };
    add_shortcut(Qt::CTRL | Qt::Key_Z, &Article::undo_edit);
    add_shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &Article::redo_edit);
    add_shortcut(Qt::CTRL | Qt::Key_Y, &Article::redo_edit);
}

void Article::record_edit(QUndoCommand* command)
{
    history_->push(command);
}

void Article::undo_edit()
{
    if (!history_->canUndo())
        return;
    history_->undo();
    show_history_step();
}

void Article::redo_edit()
{
    if (!history_->canRedo())
        return;
    history_->redo();
    show_history_step();
}

void Article::show_history_step()
{
    if (history_->isClean())
        clear_edited_state();
    else
        mark_edited();
    viewpic();
}

void Article::end_history()
{
    history_->clear();
}

}  // namespace tarvelo
