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
// default quality.
ImageResult save_cover_image(const QImage& canvas, const QString& path, std::optional<int32_t> jpeg_quality,
                             double dots_per_inch = 96);

// The refusal of a drawing beyond the pixel limit of pictures.
ImageError too_large_to_draw(double dots_per_inch);

// The cover drawn again at `dots_per_inch` and saved; refused, writing
// nothing, when the drawing would pass the pixel limit of pictures.
ImageResult save_cover_drawn_at(CoverSnapshot& cover, double dots_per_inch, const QString& path,
                                std::optional<int32_t> jpeg_quality);

}  // namespace tarvelo
