#pragma once
// The cover host of a drawing that only shows something: it reads the main
// window's controls through `window` but sets none of them, builds no hit
// areas, keeps its own Pickoteret and asks nothing of the user.
#include "render/cover_host.h"

namespace tarvelo {

class ScratchCoverHost : public CoverHost {
public:
    explicit ScratchCoverHost(const CoverHost& window) : window_(window) {}

    std::string template_id() const override { return window_.template_id(); }
    int version_number() const override { return window_.version_number(); }
    bool hit_area_flag_empty() const override { return false; }
    bool create_text_hit_area(int, const QRectF&) override { return false; }
    bool create_picture_hit_area(int, const QRectF&) override { return false; }
    void del_misgarot() override {}
    QImage pickoteret() const override { return pickoteret_; }
    void set_pickoteret(const QImage& picture) override { pickoteret_ = picture; }
    QSizeF pickoteret_size_twips() const override;
    QImage nopic() const override { return window_.nopic(); }
    bool coll_visible() const override { return window_.coll_visible(); }
    void set_coll_visible(bool) override {}
    int32_t coll_colour() const override { return window_.coll_colour(); }
    void set_coll_colour(int32_t) override {}
    bool kotxt_visible() const override { return window_.kotxt_visible(); }
    void set_kotxt_visible(bool) override {}
    QString kotxt_tag() const override { return window_.kotxt_tag(); }
    void set_kotxt_tag(const QString&) override {}
    bool kotxt_ticked() const override { return window_.kotxt_ticked(); }
    bool edited_mark_empty() const override { return window_.edited_mark_empty(); }
    // Drawn while the user types: no pointer flicker, and no other events
    // run in the middle of the keystroke that asked for the drawing.
    void set_busy_pointer() override {}
    void set_default_pointer() override {}
    void process_pending_events() override {}
    // The drawing of the stored cover has said so already.
    void show_error_message(const QString&) override {}
    QString application_title() const override { return window_.application_title(); }
    QString program_folder() const override { return window_.program_folder(); }

private:
    const CoverHost& window_;
    QImage pickoteret_;
};

}  // namespace tarvelo
