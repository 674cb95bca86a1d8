#pragma once
// The few controls of the main window that drawing a cover reads and sets.
// The main window implements it with its widgets; the command-line tools and
// the tests with plain values (ValueCoverHost).
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <string>

namespace tarvelo {

class CoverHost {
public:
    virtual ~CoverHost() = default;

    // The template being shown and the 1-based version number chosen for it.
    virtual std::string template_id() const = 0;
    virtual int version_number() const = 0;

    // Hit areas: built only while the flag is empty. A creation fails when
    // the hit area n already exists. Boxes are in twips on the paper.
    virtual bool hit_area_flag_empty() const = 0;
    virtual bool create_text_hit_area(int object_num, const QRectF& box_twips) = 0;
    virtual bool create_picture_hit_area(int object_num, const QRectF& box_twips) = 0;
    virtual void del_misgarot() = 0;

    // Pickoteret: the scratch picture that database pictures arrive in.
    virtual QImage pickoteret() const = 0;
    virtual void set_pickoteret(const QImage& picture) = 0;
    virtual QSizeF pickoteret_size_twips() const = 0;

    // Coll: the masthead colour button.
    virtual bool coll_visible() const = 0;
    virtual void set_coll_visible(bool visible) = 0;
    virtual int32_t coll_colour() const = 0;
    virtual void set_coll_colour(int32_t colour) = 0;

    // kotxt: the switch between the masthead logo and its text lines.
    virtual bool kotxt_visible() const = 0;
    virtual void set_kotxt_visible(bool visible) = 0;
    virtual QString kotxt_tag() const = 0;
    virtual void set_kotxt_tag(const QString& tag) = 0;
    virtual bool kotxt_ticked() const = 0;

    virtual bool edited_mark_empty() const = 0;

    virtual void set_busy_pointer() = 0;
    virtual void set_default_pointer() = 0;
    virtual void process_pending_events() = 0;
    // A critical message box titled "Error" with one OK button.
    virtual void show_error_message(const QString& text) = 0;
    // A remark on how the drawing went that needs no message box (a framed
    // photo drawn from its screen picture); the command-line tool prints it.
    virtual void note(const QString&) {}

    virtual QString application_title() const = 0;
    virtual QString program_folder() const = 0;
};

}  // namespace tarvelo
