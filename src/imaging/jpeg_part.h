#pragma once
// One part of a JPEG photo, decoded at the smallest of the decoder's own
// scales that still gives it the pixels asked for: libjpeg-turbo scales by
// one to eight eighths while it decodes, works only the columns of the part
// and stops after its last row. A print frames a few megapixels of a
// camera photo, not all of them.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

namespace tarvelo {

// `part` lies within the photo, in its pixels as stored (the camera's turn not
// applied). The picture covers exactly the part's pixels at the scale, its
// edges rounded inwards to whole pixels, so it never shows more than the part;
// Format_RGB32. Empty, with the reason, when the bytes are no JPEG the
// decoder reads whole (a corrupt or cut-short one included), when the part or
// the decoder's memory would go past `pixel_limit`, or when the photo is not
// `photo_size`. A JPEG in colours the decoder does not turn into RGB (CMYK)
// is left to another decoder.
struct JpegPart {
    std::optional<QImage> picture;
    QString failure;
    bool for_another_decoder = false;
};
JpegPart decode_jpeg_part(const QByteArray& bytes, QSize photo_size, const QRect& part, QSize at_least,
                          int64_t pixel_limit);

}  // namespace tarvelo
