#include "render/value_cover_host.h"

#include "render/surface.h"

namespace tarvelo {

bool ValueCoverHost::create_text_hit_area(int object_num, const QRectF& box_twips)
{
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

QSizeF ValueCoverHost::pickoteret_size_twips() const
{
    return QSizeF(pickoteret_picture.width(), pickoteret_picture.height()) * Surface::screen_twips_per_pixel;
}

}  // namespace tarvelo
