#pragma once
// How a framed picture was made from its source photo, kept beside the framed
// JPEG (`holiday.jpg.framing.xml` beside `holiday.jpg`), so that a drawing
// finer than the screen can frame the same part of the photo again at its own
// resolution. The JPEG stays what the screen and every store use.
#include "imaging/image_component.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo {

// One change the picture editor made to the whole photo, in the order made.
struct FramingStep {
    enum class Kind { flip, brightness, contrast, tint, edges };
    Kind kind = Kind::flip;
    int32_t value = 0;  // the step of brightness and contrast, the tint's colour

    bool operator==(const FramingStep&) const = default;
};

struct FramingRecord {
    QString source;  // the photo file, absolute
    int64_t source_bytes = 0;
    int64_t source_modified_ms = 0;  // since the epoch
    QSize source_size;               // the photo's pixels as loaded
    QRectF window;                   // the part shown, in the pixels of the changed photo
    int position_mode = 0;           // stretched, fitted to height, fitted to width
    std::vector<FramingStep> steps;

    bool operator==(const FramingRecord&) const = default;
};

// The record's file for the framed picture at `framed_path`.
QString framing_record_path(const QString& framed_path);

// The record of a photo as its file is now: its size and modification time.
// Empty when the file cannot be found.
std::optional<FramingRecord> framing_record_of(const QString& source);

// Written through a temporary file renamed into place.
[[nodiscard]] ImageResult write_framing_record(const QString& path, const FramingRecord& record);
// Empty when the file is missing or not a record this program wrote.
std::optional<FramingRecord> read_framing_record(const QString& path);

// The recorded part of the source photo, changed as recorded, at `size`
// pixels; at most `pixel_limit` pixels are decoded. Fails, saying why, when
// the source is gone, has changed since, or cannot be read.
struct FramedFromSource {
    std::optional<QImage> picture;
    QString failure;
};
FramedFromSource frame_from_source(const FramingRecord& record, QSize size, int64_t pixel_limit);

// The most pixels the recorded part has in the source: a finer picture than
// this would only be enlarged.
QSize recorded_part_size(const FramingRecord& record);

}  // namespace tarvelo
