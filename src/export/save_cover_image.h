#pragma once
// Saving the cover canvas as an image file: the format follows the last
// three characters of the path ("jpg", "bmp", "png", exactly so); any other
// ending is left to the image component.
#include "imaging/image_component.h"
#include "model/app_state.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace tarvelo {

// The settings value jpgcompress; nothing when it is missing or not a number.
std::optional<int32_t> jpeg_quality_setting(const AppState& app);

// Writes the canvas at its own size through a temporary file renamed into
// place. A quality the component refuses leaves its default quality.
ImageResult save_cover_image(const QImage& canvas, const QString& path, std::optional<int32_t> jpeg_quality);

}  // namespace tarvelo
