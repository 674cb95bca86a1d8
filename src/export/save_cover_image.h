#pragma once
// Saving the cover canvas as an image file: the format follows the last
// three characters of the path ("jpg", "bmp", "png", exactly so); any other
// ending is left to the image component.
#include "imaging/image_component.h"
#include "export/cover_snapshot.h"
#include "model/app_state.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace tarvelo {

// The settings value jpgcompress; nothing when it is missing or not a number.
std::optional<int32_t> jpeg_quality_setting(const AppState& app);

// Writes the canvas at its own size through a temporary file renamed into
// place, with its density. A quality the component refuses leaves its
// default quality. A canvas handed over (moved in) is written without a copy.
ImageResult save_cover_image(QImage canvas, const QString& path, std::optional<int32_t> jpeg_quality,
                             double dots_per_inch = 96);

// Why a cover of `size` pixels (cover_image_size) cannot be drawn at
// `dots_per_inch`: beyond the pixel limit of pictures, or of no size.
ImageResult image_drawing_refusal(const std::optional<QSize>& size, double dots_per_inch);
// The failure of a drawing whose image memory could not hold.
ImageError not_enough_memory(double dots_per_inch, QSize size);

// The cover drawn again at `dots_per_inch` and saved; refused, writing
// nothing, when the drawing would pass the pixel limit of pictures.
ImageResult save_cover_drawn_at(CoverSnapshot& cover, double dots_per_inch, const QString& path,
                                std::optional<int32_t> jpeg_quality);

}  // namespace tarvelo
