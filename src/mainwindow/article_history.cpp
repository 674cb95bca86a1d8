// Undo and redo of the changes made to the version on show since it was
// chosen. The edited mark follows the history: it is clear exactly where the
// version is as it was last saved (or as it was chosen).
#include "mainwindow/article.h"

#include <QPushButton>
#include <QUndoStack>

namespace tarvelo {

void Article::build_history()
{
    history_ = new QUndoStack(this);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(history_, &QUndoStack::canUndoChanged, undo_, &QPushButton::setEnabled);
    connect(history_, &QUndoStack::canRedoChanged, redo_, &QPushButton::setEnabled);
    connect(undo_, &QPushButton::clicked, this, &Article::undo_edit);
    connect(redo_, &QPushButton::clicked, this, &Article::redo_edit);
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
