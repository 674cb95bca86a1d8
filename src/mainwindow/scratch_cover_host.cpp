/*
 * Converts the scratch picture's pixel size to twips at the screen's fixed scale.
 */
#include "mainwindow/scratch_cover_host.h"

#include "render/surface.h"

namespace tarvelo {

QSizeF ScratchCoverHost::pickoteret_size_twips() const
{
    return QSizeF(pickoteret_.size()) * Surface::screen_twips_per_pixel;
}

}  // namespace tarvelo
