// The window by keyboard: the shortcuts of its buttons, and Tab past the
// web pane while the cover is on show.
#include "mainwindow/article.h"

#include "output/picform.h"
#include "widgets/shortcuts.h"

#include <QFrame>
#include <QPushButton>
#include <QShortcut>
#include <utility>
#include <vector>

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

bool Article::focusNextPrevChild(bool next)
{
    if (!web_panes_ || Frview_->isHidden())
        return QWidget::focusNextPrevChild(next);
    // Going into the pane would leave the cover: for this one step it takes
    // no focus by Tab, and Qt's own walk passes it by.
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> passed;
    QWidget* web = web_panes_->web();
    QList<QWidget*> pane = web->findChildren<QWidget*>();
    pane.prepend(web);
    for (QWidget* widget : pane) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            passed.emplace_back(widget, widget->focusPolicy());
            widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
        }
    }
    const bool moved = QWidget::focusNextPrevChild(next);
    for (const auto& [widget, policy] : passed)
        widget->setFocusPolicy(policy);
    return moved;
}

void Article::print_cover()
{
    if (!showme_->isVisible())
        return;
    output_surface();
    picform_->printo_Click();
}

}  // namespace tarvelo
