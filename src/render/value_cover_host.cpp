/*
 * Keeps a cover host's answers as plain values: copy_of reads them once from another host through
 * its interface, and hit areas are then recorded here by object number, texts apart from pictures.
 */
#include "render/value_cover_host.h"

#include "imaging/artwork_size.h"
#include "render/surface.h"

namespace tarvelo {

bool ValueCoverHost::create_text_hit_area(int object_num, const QRectF& box_twips)
{
    // emplace leaves a box already held under this number as it was and returns false, so the
    // first box wins until del_misgarot empties the maps.
    return text_hit_areas.emplace(object_num, box_twips).second;
}

bool ValueCoverHost::create_picture_hit_area(int object_num, const QRectF& box_twips)
{
    return picture_hit_areas.emplace(object_num, box_twips).second;
}

void ValueCoverHost::del_misgarot()
{
    text_hit_areas.clear();
    picture_hit_areas.clear();
    coll_is_visible = false;
}

ValueCoverHost ValueCoverHost::copy_of(const CoverHost& host)
{
    ValueCoverHost copy;
    copy.template_id_value = host.template_id();
    copy.version = host.version_number();
    // Set false whatever the host holds; its hit areas are not carried over either, so the copy
    // starts with none.
    copy.hit_area_flag_is_empty = false;
    copy.pickoteret_picture = host.pickoteret();
    copy.coll_is_visible = host.coll_visible();
    copy.coll_back_colour = host.coll_colour();
    copy.kotxt_is_visible = host.kotxt_visible();
    copy.kotxt_tag_text = host.kotxt_tag();
    copy.kotxt_is_ticked = host.kotxt_ticked();
    copy.edited_mark_is_empty = host.edited_mark_empty();
    copy.title = host.application_title();
    copy.folder = host.program_folder();
    return copy;
}

QSizeF ValueCoverHost::pickoteret_size_twips() const
{
    return QSizeF(artwork_screen_size(pickoteret_picture)) * Surface::screen_twips_per_pixel;
}

}  // namespace tarvelo
