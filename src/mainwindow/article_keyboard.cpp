// The window by keyboard: the shortcuts of its buttons, and Tab past the
// web pane while the cover is on show.
#include "mainwindow/article.h"

#include "output/picform.h"
#include "widgets/shortcuts.h"

#include <QFrame>
#include <QPushButton>
#include <QShortcut>

namespace tarvelo {

void Article::build_shortcuts()
{
    give_shortcuts(*updttxt_, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    give_shortcuts(*savetxt_, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    give_shortcuts(*undo_, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    give_shortcuts(*redo_, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    give_shortcuts(*cmdExit1_, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    give_shortcuts(*nav_[3], {QKeySequence(Qt::Key_F1)});
    give_shortcuts(*showme_, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    // Printing has no button of its own here; showme's tooltip names it.
    const QKeySequence print_keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    connect(new QShortcut(print_keys, this), &QShortcut::activated, this, &Article::print_cover);
    name_shortcuts(*showme_, {QKeySequence(Qt::CTRL | Qt::Key_P), print_keys});
}

void Article::print_cover()
{
    if (!showme_->isVisible())
        return;
    output_surface();
    picform_->printo_Click();
}

}  // namespace tarvelo
