#pragma once
// The picture objects of a cover: the user's framed pictures, fixed
// pictures, mastheads, and the masked copy they share.
#include "render/render_context.h"

#include <QImage>
#include <cstdint>

namespace tarvelo {

// Pixels of exactly this colour (blue, 0x00BBGGRR) are see-through.
inline constexpr int32_t key_colour = 0xFF0000;

std::optional<RecordError> draw_picture(RenderContext& context);
std::optional<RecordError> draw_fixpicture(RenderContext& context);
// Ends with "No record data" when the logo cannot be fetched.
std::optional<RecordError> draw_koteret(RenderContext& context);

// Copies bitmap onto target with its top-left corner at pixel (x, y): pixels
// of the key colour leave the target as it was, every other pixel is drawn
// as its colour AND the tint.
void TransparentBlt(QImage& target, const QImage& bitmap, int32_t x, int32_t y, int32_t tint);

// The placeholder of an empty picture frame (the picture of `nopic`):
// images/nopic.png of the program folder, or a drawn one when it is missing.
QImage load_nopic_picture(const QString& program_folder);

}  // namespace tarvelo
