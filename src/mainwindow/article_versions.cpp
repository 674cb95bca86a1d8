// Template choice and the versions of the chosen template.
#include "mainwindow/article.h"

#include "mainwindow/hit_area_layer.h"
#include "mainwindow/preview_box.h"
#include "mainwindow/template_list.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/template_file.h"
#include "model/xml_file.h"
#include "platform/dialogs.h"
#include "widgets/controls.h"
#include "widgets/path_in_text.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QUndoStack>

namespace tarvelo {
void Article::tavnit_Click()
{
    const QListWidgetItem* item = tavnit_->currentItem();
    if (!item || !item->isSelected())
        return;
    // However the template was chosen, the store is about to be reloaded.
    if (!checksav()) {
        // The edits could not be saved: the shown template stays, and the list says so.
        select_shown_template();
        return;
    }
    end_history();
    const QString chosen = item->text();
    prev_->raise();
    set_tag(tavnit_, {});
    prev_->clear();
    del_misgarot();
    kotxt_->hide();
    prev_->repaint();

    // A template that cannot be read leaves the one held before in place.
    const QString file = item->data(Qt::UserRole).toString();
    const QString path = templates_folder(app_.program_folder) + QDir::separator() + file;
    pugi::xml_document loaded;
    const XmlLoadResult read = load_template(loaded, path);
    const bool template_loaded = read.ok;
    if (template_loaded) {
        app_.template_doc.reset(loaded);
        shown_template_ = chosen;
    }
    const std::string id = tarvelo::template_id(app_.template_doc);
    set_tag(title_, QString::fromStdString(id));
    app_.paper_align = template_paper_align(app_.template_doc);
    const StoreLoadResult store = load_store(app_, id);
    // The store is the file's again: edits kept unsaved are gone with the old one.
    kept_unsaved_ = false;
    if (template_loaded && !store.ok)
        dialogs().message(this, tag(Frversion_) + "\n" + store.error,
                          QStringLiteral("Error"), MessageIcon::warning);

    hit_areas_->set_right_to_left(app_.paper_align != "ltr");
    set_scroll();
    viewpic();
    Frversion_->show();
    Frview_->show();
    hit_areas_->set_walkable(true);
    // Said over the cover that stays, with the list back on it.
    if (!template_loaded) {
        select_shown_template();
        dialogs().message(this, tag(lbltavnit_) + "\n" + path_in_text(path) + "\n" + read.error,
                          QStringLiteral("Error"), MessageIcon::warning);
    }
}

void Article::select_shown_template()
{
    const QSignalBlocker blocker(tavnit_);
    const QList<QListWidgetItem*> shown = tavnit_->findItems(shown_template_, Qt::MatchExactly);
    if (shown.isEmpty())
        tavnit_->clearSelection();
    else
        tavnit_->setCurrentItem(shown.first());
}

void Article::tavnit_MouseDown()
{
    kotxt_->setChecked(false);
}

void Article::tavnit_MouseMove()
{
    checksav();
}

void Article::set_scroll()
{
    const qsizetype count = select_versions(app_.textdata_doc, template_id()).size();
    const int maximum = count > 0 ? static_cast<int>(count) : 1;
    // A value pulled down by the new maximum is shown by the caller's redraw.
    {
        const QSignalBlocker blocker(Scroll_);
        Scroll_->setMaximum(maximum);
    }
    deltext_->setEnabled(maximum != 1);
    update_version_label();
}

void Article::update_version_label()
{
    count1_->setText(tag(count1_) + QString::number(Scroll_->value()));
}

void Article::Scroll_Change()
{
    update_version_label();
    if (!checksav()) {
        // The edits could not be saved: their version, which the edited mark
        // names, stays on show, so no later save puts them into another one.
        const QSignalBlocker blocker(Scroll_);
        Scroll_->setValue(tag(Scroll_).toInt());
        update_version_label();
        return;
    }
    end_history();
    viewpic();
}

void Article::Scroll_Scroll()
{
    count1_->setText(tag(count1_) + QString::number(Scroll_->sliderPosition()));
}

void Article::write_masthead_colour()
{
    if (coll_visible())
        select_cotarcolor(app_.current_version).text().set(std::to_string(coll_colour()).c_str());
}

bool Article::save_girsa()
{
    write_masthead_colour();
    const StoreSaveResult saved = save_store(app_);
    if (!saved.ok) {
        dialogs().message(this, tag(updttxt_) + "\n" + saved.error,
                          QStringLiteral("Error"), MessageIcon::critical);
        return false;
    }
    clear_edited_state();
    kept_unsaved_ = false;
    history_->setClean();
    return true;
}

void Article::updttxt_Click()
{
    save_girsa();
}

void Article::restore_store(const pugi::xml_document& before)
{
    app_.textdata_doc.reset(before);
    app_.current_version = select_version(app_.textdata_doc, template_id(), Scroll_->value());
}

void Article::savetxt_Click()
{
    const std::string id = template_id();
    const int version = Scroll_->value();
    pugi::xml_node entry = select_template_entry(app_.textdata_doc, id);
    if (!entry || !app_.current_version)
        return;
    pugi::xml_document before;
    before.reset(app_.textdata_doc);

    write_masthead_colour();
    pugi::xml_document last_saved;
    pugi::xml_node saved_version;
    if (load_xml_file(last_saved, app_.textdata_path, true).ok)
        saved_version = select_version(last_saved, id, version);
    entry.append_copy(app_.current_version);
    // A version never saved has nothing to go back to and keeps the edits too.
    if (saved_version) {
        entry.insert_copy_before(saved_version, app_.current_version);
        entry.remove_child(app_.current_version);
        app_.current_version = {};
    }
    if (!save_girsa()) {
        restore_store(before);
        return;
    }
    end_history();
    Scroll_->setMaximum(Scroll_->maximum() + 1);
    deltext_->setEnabled(true);
    Scroll_->setValue(Scroll_->maximum());
}

void Article::deltext_Click()
{
    // Read in the interface's direction, the buttons where the desktop puts them.
    if (!dialogs().question(this, tag(deltext_), QStringLiteral("Delete"), MessageIcon::question,
                            QGuiApplication::isRightToLeft()))
        return;
    pugi::xml_node entry = select_template_entry(app_.textdata_doc, template_id());
    if (!entry || !app_.current_version)
        return;
    pugi::xml_document before;
    before.reset(app_.textdata_doc);
    // The line break after the version stays where it was.
    entry.remove_child(app_.current_version);
    app_.current_version = {};
    if (!save_girsa()) {
        restore_store(before);
        return;
    }
    end_history();
    set_scroll();
    viewpic();
}

bool Article::checksav()
{
    if (edited_mark_empty())
        return true;
    if (dialogs().question(this, tag(savetxt_), QStringLiteral("Attention"), MessageIcon::none, false)) {
        const bool saved = save_girsa();
        if (!saved)
            return false;
    } else {
        kept_unsaved_ = true;
    }
    clear_edited_state();
    return true;
}

void Article::mark_edited()
{
    set_tag(Scroll_, QString::number(Scroll_->value()));
    updttxt_->setEnabled(true);
    savetxt_->setEnabled(true);
    set_border_style(updttxt_, 5);
}

void Article::clear_edited_state()
{
    set_tag(Scroll_, {});
    set_border_style(updttxt_, 1);
    updttxt_->setEnabled(false);
    savetxt_->setEnabled(false);
}

}  // namespace tarvelo
