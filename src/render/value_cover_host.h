/*
 * Answers the CoverHost interface from public fields: getters return a field, setters overwrite
 * one, and error messages and notes pile up in lists in the order they came. A caller can fill the
 * fields before a drawing and read them afterwards to see what the drawing did. copy_of fills such
 * an object from another host instead.
 */
#pragma once
// A cover host made of plain values, for drawing without a window.
#include "render/cover_host.h"
#include "render/pictures.h"

#include <QStringList>
#include <map>

namespace tarvelo {

class ValueCoverHost : public CoverHost {
public:
    // What `host` answers now, for a drawing that only shows the cover: its
    // hit areas belong to the window's own drawing, and what the drawing
    // sets stays in the copy.
    static ValueCoverHost copy_of(const CoverHost& host);

    std::string template_id_value;
    int version = 1;
    // Neither creating nor clearing hit areas changes this flag; it stays as the owner of the
    // object set it.
    bool hit_area_flag_is_empty = true;
    std::map<int, QRectF> text_hit_areas;
    std::map<int, QRectF> picture_hit_areas;
    // pickoteret_size_twips works from this picture's pixel size, so a null picture gives a size
    // of 0 by 0.
    QImage pickoteret_picture;
    bool coll_is_visible = false;
    int32_t coll_back_colour = 0;
    bool kotxt_is_visible = false;
    QString kotxt_tag_text;
    bool kotxt_is_ticked = false;
    bool edited_mark_is_empty = true;
    // A plain flag, not a count: one set_default_pointer undoes several set_busy_pointer calls.
    bool busy_pointer = false;
    // del_misgarot leaves this list and the notes alone, and a copy starts with both empty.
    QStringList error_messages;
    QStringList notes;
    QString title;
    QString folder;

    std::string template_id() const override { return template_id_value; }
    int version_number() const override { return version; }
    bool hit_area_flag_empty() const override { return hit_area_flag_is_empty; }
    bool create_text_hit_area(int object_num, const QRectF& box_twips) override;
    bool create_picture_hit_area(int object_num, const QRectF& box_twips) override;
    void del_misgarot() override;
    QImage pickoteret() const override { return pickoteret_picture; }
    void set_pickoteret(const QImage& picture) override { pickoteret_picture = picture; }
    QSizeF pickoteret_size_twips() const override;
    bool coll_visible() const override { return coll_is_visible; }
    void set_coll_visible(bool visible) override { coll_is_visible = visible; }
    int32_t coll_colour() const override { return coll_back_colour; }
    void set_coll_colour(int32_t colour) override { coll_back_colour = colour; }
    bool kotxt_visible() const override { return kotxt_is_visible; }
    void set_kotxt_visible(bool visible) override { kotxt_is_visible = visible; }
    QString kotxt_tag() const override { return kotxt_tag_text; }
    void set_kotxt_tag(const QString& tag) override { kotxt_tag_text = tag; }
    bool kotxt_ticked() const override { return kotxt_is_ticked; }
    bool edited_mark_empty() const override { return edited_mark_is_empty; }
    void set_busy_pointer() override { busy_pointer = true; }
    void set_default_pointer() override { busy_pointer = false; }
    void process_pending_events() override {}
    void show_error_message(const QString& text) override { error_messages.append(text); }
    void note(const QString& text) override { notes.append(text); }
    QString application_title() const override { return title; }
    QString program_folder() const override { return folder; }
};

}  // namespace tarvelo
