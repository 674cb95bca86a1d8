#pragma once
// The picture objects of a cover: the user's framed pictures, fixed
// pictures, mastheads, and the masked copy they share.
#include "render/render_context.h"
#include "render/transparent_blt.h"

#include <QImage>
#include <cstdint>

namespace tarvelo {

// Pictures drawn on a cover may decode to at most this many pixels; a larger
// one is refused before it is decoded (a user's picture then shows as missing).
inline constexpr int64_t max_cover_picture_pixels = 40'000'000;

std::optional<RecordError> draw_picture(RenderContext& context);
std::optional<RecordError> draw_fixpicture(RenderContext& context);
// Ends with "No record data" when the logo cannot be fetched.
std::optional<RecordError> draw_koteret(RenderContext& context);

}  // namespace tarvelo
