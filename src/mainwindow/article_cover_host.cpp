// The controls the renderer reads and sets while it draws a cover, and what
// the picture editor asks of the window.
#include "mainwindow/article.h"

#include "imaging/artwork_size.h"
#include "mainwindow/template_list.h"
#include "model/temppic.h"
#include "platform/dialogs.h"
#include "render/pictures.h"
#include "render/surface.h"
#include "widgets/tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

namespace tarvelo {

// The id lives in the tag of the frame around the template list, not in the list's current row.
std::string Article::template_id() const
{
    return tag(title_).toStdString();
}

// Counts from 1, the low end of the range set at build. With tracking off, a drag leaves this
// value alone until the thumb is let go.
int Article::version_number() const
{
    return Scroll_->value();
}

bool Article::hit_area_flag_empty() const
{
    return tag(tavnit_).isEmpty();
}

QImage Article::pickoteret() const
{
    return pickoteret_picture_;
}

void Article::set_pickoteret(const QImage& picture)
{
    pickoteret_picture_ = picture;
}

QSizeF Article::pickoteret_size_twips() const
{
    return QSizeF(artwork_screen_size(pickoteret_picture_)) * Surface::screen_twips_per_pixel;
}

bool Article::coll_visible() const
{
    // Asks for the button's own hidden flag: isVisible() would also be false whenever Frview or
    // the window is hidden.
    return !Coll_->isHidden();
}

void Article::set_coll_visible(bool visible)
{
    Coll_->setVisible(visible);
}

int32_t Article::coll_colour() const
{
    return Coll_->property("BackColor").toInt();
}

void Article::set_coll_colour(int32_t colour)
{
    // The property keeps the exact number for coll_colour() to read back; the style sheet only
    // paints it.
    Coll_->setProperty("BackColor", colour);
    Coll_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }")
                             .arg(colour_from_value(colour).name()));
}

bool Article::kotxt_visible() const
{
    return !kotxt_->isHidden();
}

void Article::set_kotxt_visible(bool visible)
{
    kotxt_->setVisible(visible);
}

QString Article::kotxt_tag() const
{
    return tag(kotxt_);
}

void Article::set_kotxt_tag(const QString& text)
{
    set_tag(kotxt_, text);
}

bool Article::kotxt_ticked() const
{
    return kotxt_->isChecked();
}

bool Article::edited_mark_empty() const
{
    // The mark is the scroll bar's tag; any text in it means unsaved edits.
    return tag(Scroll_).isEmpty();
}

void Article::set_busy_pointer()
{
    // Calls don't nest: a repeat keeps the pointer already held, and one set_default_pointer()
    // ends it.
    if (!busy_)
        busy_.emplace();
}

void Article::set_default_pointer()
{
    busy_.reset();
}

void Article::process_pending_events()
{
    // Handlers for clicks and timers can run inside this call, so the chosen template or version
    // may differ afterwards.
    QCoreApplication::processEvents();
}

void Article::show_error_message(const QString& text)
{
    dialogs().message(this, text, QStringLiteral("Error"), MessageIcon::critical);
}

QString Article::application_title() const
{
    return edition_title_;
}

QString Article::program_folder() const
{
    return app_.program_folder;
}

pugi::xml_node Article::current_version()
{
    // A pugixml node is a handle that owns nothing: writing through it changes the document
    // itself.
    return app_.current_version;
}

QString Article::temppic_folder()
{
    return framed_picture_folder(app_.program_folder, app_.appdata_dir);
}

}  // namespace tarvelo
