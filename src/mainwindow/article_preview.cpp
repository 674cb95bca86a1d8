// The preview, its hit areas, and picking an object to edit.
#include "mainwindow/article.h"

#include "imaging/colour.h"
#include "mainwindow/edit_commands.h"
#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "mainwindow/hit_area_names.h"
#include "mainwindow/hit_area_placement.h"
#include "mainwindow/picture_drop.h"
#include "mainwindow/preview_box.h"
#include "mainwindow/template_list.h"
#include "mainwindow/window_pictures.h"
#include "mainwindow/window_placement.h"
#include "model/document_store.h"
#include "output/picform.h"
#include "pictureeditor/picedit.h"
#include "platform/dialogs.h"
#include "render/fit_to_box.h"
#include "render/render_cover.h"
#include "render/surface.h"
#include "render/value_cover_host.h"
#include "texteditor/txtedit.h"
#include "widgets/path_in_text.h"
#include "widgets/remembered_folders.h"
#include "widgets/tag.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace tarvelo {

Surface& Article::output_surface()
{
    if (!picform_) {
        picform_ = new PicForm(app_, *this, this);
        connect(picform_, &PicForm::exit_requested, this, &Article::quit_program);
    }
    return picform_->pic_surface();
}

FittedBox Article::show_in_prev(const Surface& surface)
{
    const QSizeF surface_twips(surface.width_twips(), surface.height_twips());
    const FittedBox fitted = fit_to_box(prev_->height(), prev_->width(), surface_twips);
    prev_->show_fitted_copy(surface.image(), fitted_copy_rect(fitted));
    return fitted;
}

void Article::viewpic()
{
    Surface& surface = output_surface();
    RenderContext context{app_, surface, *this};
    render_cover(context, routines_);
    const FittedBox fitted = show_in_prev(surface);
    preview_shown_ = false;

    if (hit_area_flag_empty()) {
        const QSizeF surface_twips(surface.width_twips(), surface.height_twips());
        hit_areas_->place(hit_area_scale(fitted, prev_->size(), surface_twips), fitted.x, fitted.y);
        set_tag(tavnit_, QStringLiteral("fin"));
    }
}

// The models the hit areas are copied from; they live over the preview,
// hidden, under the layer that stands for every other element. Their Tags
// are what a screen reader calls the areas.
void Article::build_hit_areas()
{
    katava_ = new HitAreaModel(HitAreaKind::text, "katava", QStringLiteral("לחץ לעריכת הטקסט"),
                               QColor(255, 236, 64, 110), prev_);
    set_tag(katava_, QStringLiteral("כותרת: %1"));
    gpic_ = new HitAreaModel(HitAreaKind::picture, "gpic", QStringLiteral("לחץ להוספת תמונה"),
                             QColor(96, 160, 255, 90), prev_);
    set_tag(gpic_, QStringLiteral("מסגרת תמונה %1: %2|מסגרת תמונה ריקה %1"));
    gpic_->setAlignment(Qt::AlignCenter);
    gpic_->setAcceptDrops(true);
    hit_areas_ = new HitAreaLayer(*katava_, *gpic_, prev_);
    hit_areas_->set_describer([this](const HitArea& area) { return describe_hit_area(area); });
}

void Article::connect_hit_areas()
{
    connect(hit_areas_, &HitAreaLayer::pointed, this, &Article::hit_area_MouseMove);
    connect(hit_areas_, &HitAreaLayer::released, this, [this](HitAreaKind kind, int index, Qt::MouseButton button) {
        if (kind == HitAreaKind::picture)
            gpic_MouseUp(index, button);
        else if (button == Qt::LeftButton)
            katava_Click(index);
    });
    // Enter and Space do what a click does, Delete what the right button does.
    connect(hit_areas_, &HitAreaLayer::activated, this, [this](HitAreaKind kind, int index) {
        if (kind == HitAreaKind::picture)
            gpic_MouseUp(index, Qt::LeftButton);
        else
            katava_Click(index);
    });
    connect(hit_areas_, &HitAreaLayer::emptied, this, [this](int index) { gpic_MouseUp(index, Qt::RightButton); });
    // Once the drop is over, so the file manager is not kept waiting by the editor.
    connect(hit_areas_, &HitAreaLayer::picture_dropped, this, &Article::gpic_DragDrop, Qt::QueuedConnection);
}

const std::map<int, HitArea>& Article::katava() const
{
    return hit_areas_->elements(HitAreaKind::text);
}

const std::map<int, HitArea>& Article::gpic() const
{
    return hit_areas_->elements(HitAreaKind::picture);
}

QString Article::describe_hit_area(const HitArea& area) const
{
    return hit_area_name(area, app_.current_version, tag(katava_), tag(gpic_));
}

bool Article::create_hit_area(HitAreaKind kind, int object_num, const QRectF& box_twips)
{
    load_hit_area_pictures();
    return hit_areas_->create(kind, object_num, box_twips);
}

void Article::load_hit_area_pictures()
{
    if (hit_area_pointer_)
        return;
    hit_area_pointer_ = hit_area_pointer(app_.program_folder);
    gpic_->setPixmap(QPixmap::fromImage(picture_hit_area_sign(app_.program_folder)));
}

bool Article::create_text_hit_area(int object_num, const QRectF& box_twips)
{
    return create_hit_area(HitAreaKind::text, object_num, box_twips);
}

bool Article::create_picture_hit_area(int object_num, const QRectF& box_twips)
{
    return create_hit_area(HitAreaKind::picture, object_num, box_twips);
}

void Article::del_misgarot()
{
    hit_areas_->clear();
    Coll_->hide();
}

// The last highlighted area goes flat; a number with no area is harmless.
void Article::flatten_highlight()
{
    bool ok = false;
    const int previous = tag(prev_).toInt(&ok);
    if (!ok)
        return;
    hit_areas_->set_raised(HitAreaKind::text, previous, false);
    hit_areas_->set_raised(HitAreaKind::picture, previous, false);
}

void Article::hit_area_MouseMove(HitAreaKind kind, int index)
{
    if (kind == HitAreaKind::picture)
        gpic_MouseMove(index);
    else
        katava_MouseMove(index);
}

void Article::katava_MouseMove(int index)
{
    flatten_highlight();
    set_tag(prev_, QString::number(index));
    hit_areas_->set_raised(HitAreaKind::text, index, true);
    prev_->setCursor(*hit_area_pointer_);
}

void Article::gpic_MouseMove(int index)
{
    flatten_highlight();
    set_tag(prev_, QString::number(index));
    hit_areas_->set_raised(HitAreaKind::picture, index, true);
    prev_->setCursor(*hit_area_pointer_);
}

// The pointer is the preview's, which its hit areas share: the window's
// other controls keep their own when the pointer leaves a hit area for them.
void Article::prev_MouseMove()
{
    prev_->unsetCursor();
}

// A new editor for every opening; it names its object by the Tag of its
// commit button.
void Article::katava_Click(int index)
{
    ObjectLines before(app_.current_version, index);
    TxtEdit editor(app_, *this, this);
    set_tag(editor.updatetxt(), QString::number(index - 1));
    place_beside_cover(editor, index);
    editor.exec();
    show_stored_cover();
    if (editor.result() == QDialog::Accepted && editor.state().TxtChanged)
        record_edit(new TextCommitCommand(app_, std::move(before), ObjectLines(app_.current_version, index)));
}

// Where the screen has room, the editor leaves the cover in sight, else at
// least the object it edits, so the cover can be seen following the typing;
// otherwise it keeps as far from the object as the screen allows.
void Article::place_beside_cover(QWidget& editor, int index)
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const Surface& surface = output_surface();
    const QRect fitted = fitted_copy_rect(
        fit_to_box(prev_->height(), prev_->width(), QSizeF(surface.width_twips(), surface.height_twips())));
    std::vector<QRect> keep{QRect(prev_->mapToGlobal(fitted.topLeft()), fitted.size())};
    if (const HitArea* area = hit_areas_->find(HitAreaKind::text, index))
        keep.emplace_back(hit_areas_->mapToGlobal(area->geometry.topLeft()), area->geometry.size());
    // Its frame is not known before it is shown: room for a title bar.
    const QSize frame(editor.frameGeometry().size() - editor.size());
    const QSize outer = editor.size() + frame.expandedTo(QSize(0, 32));
    const QRect room = screen->availableGeometry();
    for (const QRect& in_sight : keep) {
        if (const std::optional<QPoint> at = place_beside(in_sight, outer, room, frameGeometry().topLeft())) {
            editor.move(*at);
            return;
        }
    }
    editor.move(place_away_from(keep.back(), outer, room, frameGeometry().x() + (width() - outer.width()) / 2));
}

// Drawn on a surface of its own, so the output surface, which the editor
// samples and the output window shows, keeps the stored cover throughout.
void Article::show_preview(pugi::xml_node version)
{
    Surface& stored = output_surface();
    if (!preview_surface_)
        preview_surface_ = std::make_unique<Surface>();
    preview_surface_->take_settings_of(stored);
    // Reads the window's controls but sets none of them.
    ValueCoverHost host = ValueCoverHost::copy_of(*this);
    RenderContext context{app_, *preview_surface_, host};
    render_version(context, version, routines_);
    show_in_prev(*preview_surface_);
    preview_shown_ = true;
}

void Article::show_stored_cover()
{
    if (!preview_shown_)
        return;
    show_in_prev(output_surface());
    preview_shown_ = false;
}

std::optional<int32_t> Article::cover_colour_at(QPoint twips)
{
    const Surface& surface = output_surface();
    const QPoint pixel(surface.to_pixels(twips.x()), surface.to_pixels(twips.y()));
    if (!surface.image().valid(pixel))
        return std::nullopt;
    return colour_value(surface.image().pixelColor(pixel));
}

void Article::gpic_MouseUp(int index, Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        const pugi::xml_node picture = select_picture(app_.current_version, index);
        const std::string before = picture.text().get();
        picture.text().set("nopic");
        mark_edited();
        viewpic();
        record_edit(new EmptyFrameCommand(app_, index, before));
        return;
    }
    const std::optional<QString> path = choose_photo(this, app_, picture_file_filter());
    if (path)
        open_picture_editor(index, *path);
}

void Article::gpic_DragDrop(int index, const QString& path)
{
    open_picture_editor(index, path);
}

void Article::open_picture_editor(int index, const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        dialogs().message(this, tag(Frview_).arg(path_in_text(path)), QStringLiteral("Error"), MessageIcon::warning);
        return;
    }
    const std::string before = select_picture(app_.current_version, index).text().get();
    PicEdit editor(app_, *this, this);
    set_tag(&editor, QString::number(index));
    set_tag(editor.orginal(), path);
    editor.exec();
    if (editor.result() == QDialog::Accepted)
        record_edit(new PictureCommitCommand(app_, index, before,
                                             select_picture(app_.current_version, index).text().get()));
}

void Article::Coll_Click()
{
    const int32_t before = coll_colour();
    const std::optional<int32_t> colour = dialogs().colour(this, before, true);
    if (!colour)
        return;
    set_coll_colour(*colour);
    mark_edited();
    viewpic();
    record_edit(new MastheadColourCommand([this](int32_t value) { set_coll_colour(value); }, before, *colour));
}

void Article::chedit_Click()
{
    katava_->show_background(chedit_->isChecked());
    hit_areas_->show_text_backgrounds(chedit_->isChecked());
}

void Article::kotxt_MouseUp()
{
    checksav();
    if (kotxt_->isChecked()) {
        del_misgarot();
        set_tag(tavnit_, {});
        viewpic();
        set_tag(tavnit_, QStringLiteral("fin"));
        return;
    }
    viewpic();
    bool ok = false;
    const int masthead = tag(kotxt_).toInt(&ok);
    if (ok)
        hit_areas_->remove(HitAreaKind::text, masthead);
}

}  // namespace tarvelo
