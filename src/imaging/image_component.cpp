/*
 * Holds one picture and carries it from encoded bytes, through edits, to a saved file or an opaque
 * QImage. Loads end in image_, the working copy, and loaded_, the copy ResetImage goes back to,
 * both in premultiplied 32-bit ARGB, which the pixel loops rely on. Edits need a picture loaded
 * first and change image_ only. See-through pixels stay see-through while editing; fill_colour_ is
 * laid under them when a picture is saved or handed out. Failures travel as a filled ImageResult,
 * and an empty one means success.
 */
#include "imaging/image_component.h"

#include "imaging/colour.h"
#include "imaging/opacity.h"
#include "imaging/parallel.h"
#include "imaging/picture_reader.h"
#include "imaging/png_writer.h"
#include "model/bounded_file.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tarvelo {
namespace {

// The raster formats a picture may come in; vector formats and anything
// else Qt might decode are refused.
bool is_accepted_format(const QByteArray& format)
{
    // Built once, on the first call. The names are lower case because the argument is lowered
    // before the search.
    static const std::array<QByteArray, 6> accepted{"gif", "jpeg", "jpg", "png", "bmp", "tiff"};
    return std::find(accepted.begin(), accepted.end(), format.toLower()) != accepted.end();
}

// Converts to a filled ImageResult, which tests true; that is why callers write `if (ImageResult
// failed = ...)` and return it.
ImageError error(const QString& description)
{
    return ImageError{description};
}

QRgb rgb_from_value(int32_t value)
{
    return colour_from_value(value).rgb();
}

// Rounds before limiting, halves away from zero: 127.5 gives 128, 265.5 gives 255 and -3.2 gives
// 0.
int clamp_channel(double value)
{
    return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
}

// Runs `change` on the straight colour of every visible pixel, keeping its alpha.
template <typename Change>
void change_pixels(QImage& image, Change change)
{
    // Hoisted: QImage::width is an out-of-line call.
    const int width = image.width();
    // Taken once, here: each scanLine call would check for sharing again, from every band at once.
    uchar* const bits = image.bits();
    const qsizetype row_bytes = image.bytesPerLine();
    // Each band writes its own rows only, so no locking is needed. `change` is shared by the bands
    // and must not write to anything outside itself.
    in_row_bands(image.height(), width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * row_bytes);
            for (int x = 0; x < width; ++x) {
                // An opaque pixel is the same premultiplied or straight, so it skips both
                // conversions. A fully transparent one has no colour to recover and stays as it
                // is. The rest are made straight, changed and premultiplied again under their old
                // alpha; whatever alpha `change` returns is dropped.
                const int alpha = qAlpha(line[x]);
                if (alpha == 255)
                    line[x] = change(line[x]) | 0xFF000000u;
                else if (alpha != 0)
                    line[x] = qPremultiply((change(qUnpremultiply(line[x])) & 0x00FFFFFFu) | (line[x] & 0xFF000000u));
            }
        }
    });
}

// Runs `change` on each colour channel of every visible pixel, through a
// table of its 256 answers: a photo's millions of pixels cost a look-up each.
template <typename Change>
void change_channels(QImage& image, Change change)
{
    // `change` must answer within 0 to 255, since the cast to a byte would wrap anything else.
    // Callers ensure this with clamp_channel.
    std::array<uint8_t, 256> table;
    for (int channel = 0; channel < 256; ++channel)
        table[channel] = static_cast<uint8_t>(change(channel));
    // qRgb sets alpha to 255 here, which does no harm: change_pixels puts the pixel's own alpha
    // back.
    change_pixels(image, [&](QRgb pixel) {
        return qRgb(table[qRed(pixel)], table[qGreen(pixel)], table[qBlue(pixel)]);
    });
}

// True when every pixel is either fully opaque or fully transparent.
bool has_hard_alpha(const QImage& image)
{
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255)
                return false;
        }
    }
    return true;
}

// Makes alpha of 128 and more opaque and clears the rest to zero. The colour is made straight
// first, because a premultiplied channel is scaled down by its alpha and would come out too dark:
// red 100 at alpha 200 stands for about 127.
void harden_alpha(QImage& image)
{
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qAlpha(line[x]) >= 128 ? (qUnpremultiply(line[x]) | 0xFF000000u) : 0u;
    }
}

// A format chosen with SetFormat outranks the suffix. Without one, `scan.JPG` gives jpeg, and an
// unknown or absent suffix gives png.
QByteArray format_for_path(std::optional<ImageFormat> format, const QString& path)
{
    if (format) {
        switch (*format) {
        case ImageFormat::jpeg: return "jpeg";
        case ImageFormat::png: return "png";
        case ImageFormat::bmp: return "bmp";
        }
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg")
        return "jpeg";
    if (suffix == "bmp")
        return "bmp";
    return "png";
}

// Set up as every load reads: the format checked, turned as the camera recorded.
ImageResult prepare_reader(QImageReader& reader)
{
    // A camera held upright records its turn instead of turning the pixels.
    reader.setAutoTransform(true);
    // Asked before the format, so that data no decoder recognises is reported as not a picture
    // instead of as an unsupported format with an empty name.
    if (!reader.canRead())
        return error(QStringLiteral("Not a picture: %1").arg(reader.errorString()));
    if (!is_accepted_format(reader.format()))
        return error(QStringLiteral("Unsupported picture format \"%1\"").arg(QString::fromLatin1(reader.format())));
    return {};
}

}  // namespace

// The sides come in as 64-bit values so that their product cannot wrap: 100000 x 100000 is beyond
// 32 bits. Zero and negative sides are refused too.
bool ImageComponent::within_limit(int64_t width, int64_t height) const
{
    return width > 0 && height > 0 && width * height <= pixel_limit_;
}

// Answers from the header without decoding pixels, and leaves the loaded picture alone. The pixel
// limit is not applied here, so a header may describe a picture that LoadFile refuses.
ImageResult ImageComponent::ReadHeader(const QString& path, PictureHeader& header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return error(file.errorString());
    QImageReader reader(&file);
    read_png_directly(reader, file);
    if (ImageResult failed = prepare_reader(reader))
        return failed;
    // The reader gives the size as stored, before the camera's turn. The Rotate90 bit is also part
    // of the 270 degree turn, so one test covers both: 4000 x 3000 stored on its side is reported
    // as 3000 x 4000. A size the format cannot tell is passed on as an invalid QSize, not as a
    // failure.
    header.size = reader.size();
    if (!header.size.isValid())
        header.size = QSize();
    else if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        header.size.transpose();
    header.scales_while_decoding = reader.format() == "jpeg" || reader.format() == "jpg";
    return {};
}

// The shared end of LoadFile and LoadBytes. A failed read returns before image_ is touched, so the
// earlier picture stays in use.
ImageResult ImageComponent::decode_from(QImageReader& reader, int reduction)
{
    QImage decoded;
    if (ImageResult failed = read_decoded(reader, reduction, decoded))
        return failed;
    image_ = std::move(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);  // in place where it can
    // Shares its pixels with image_ through Qt's implicit sharing. The first edit that writes in
    // place makes the real second copy.
    loaded_ = image_;
    fill_colour_ = 0xFFFFFF;
    return {};
}

ImageResult ImageComponent::read_decoded(QImageReader& reader, int reduction, QImage& decoded) const
{
    // Qt's own allocation limit (128 MB) would refuse photos of some 34
    // megapixels with no word of why; the pixel limit is the one that holds.
    QImageReader::setAllocationLimit(qt_allocation_limit_mb);
    if (ImageResult failed = prepare_reader(reader))
        return failed;
    // Checked before decoding, so an oversized picture costs no pixel memory. The full size
    // counts, even when `reduction` would bring the result under the limit.
    const QSize size = reader.size();
    if (size.isValid() && !within_limit(size.width(), size.height()))
        return error(QStringLiteral("The picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
    // Rounded up, so no side can reach zero: 4001 pixels at a reduction of 4 become 1001, and 1
    // stays 1. A reduction of 1 or less decodes at full size.
    if (reduction > 1 && size.isValid())
        reader.setScaledSize(QSize((size.width() + reduction - 1) / reduction, (size.height() + reduction - 1) / reduction));
    if (!reader.read(&decoded))
        return error(reader.errorString());
    // Checked again on the real pixels, because a format that could not tell its size passed the
    // first check unmeasured.
    if (!within_limit(decoded.width(), decoded.height()))
        return error(QStringLiteral("The picture is too large"));
    return {};
}

ImageResult ImageComponent::LoadFile(const QString& path, int reduction)
{
    // Declared before the reader, which reads from it and so must be destroyed first.
    QFile file;
    if (std::optional<QString> refused = open_regular_file(file, path, max_picture_file_bytes))
        return error(*refused);
    QImageReader reader(&file);
    read_png_directly(reader, file);
    return decode_from(reader, reduction);
}

ImageResult ImageComponent::LoadBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    read_png_directly(reader, buffer);
    return decode_from(reader);
}

// Decodes for the caller without replacing the loaded picture; `picture` is written only on
// success.
ImageResult ImageComponent::ReadPicture(const QByteArray& bytes, QImage& picture) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    read_png_directly(reader, buffer);
    QImage decoded;
    if (ImageResult failed = read_decoded(reader, 1, decoded))
        return failed;
    // Pictures that pass is_opaque_indexed or are already RGB32 go out unconverted. The others are
    // premultiplied first, the layout over_fill_colour reads, and laid over the current fill
    // colour.
    picture = is_opaque_indexed(decoded) || decoded.format() == QImage::Format_RGB32
                  ? std::move(decoded)
                  : over_fill_colour(std::move(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return {};
}

ImageResult ImageComponent::LoadFromPicture(QImage picture)
{
    if (picture.isNull())
        return error(QStringLiteral("The picture is empty"));
    // Taken before the move, since the error text below needs it after `picture` has been given
    // up.
    const QSize size = picture.size();
    image_ = std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A conversion that cannot get its memory returns a null image. loaded_ is not yet replaced at
    // this point, so ResetImage can still bring back the picture loaded before.
    if (image_.isNull())
        return error(QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels")
                         .arg(size.width())
                         .arg(size.height()));
    loaded_ = image_;
    fill_colour_ = 0xFFFFFF;
    return {};
}

// Undoes the edits and the fill colour set by Rotate, but keeps the format, quality and density
// settings. It fails after TakePicture, which gives up loaded_ as well.
ImageResult ImageComponent::ResetImage()
{
    if (loaded_.isNull())
        return error(QStringLiteral("No picture has been loaded"));
    image_ = loaded_;
    fill_colour_ = 0xFFFFFF;
    return {};
}

ImageResult ImageComponent::require_image() const
{
    if (image_.isNull())
        return error(QStringLiteral("No picture has been loaded"));
    return {};
}

ImageResult ImageComponent::SetFormat(int16_t format)
{
    // The number comes from the caller and may match no enumerator. Such a value falls out of the
    // switch and leaves format_ as it was.
    switch (static_cast<ImageFormat>(format)) {
    case ImageFormat::jpeg:
    case ImageFormat::png:
    case ImageFormat::bmp:
        format_ = static_cast<ImageFormat>(format);
        return {};
    }
    return error(QStringLiteral("Unknown picture format %1").arg(format));
}

ImageResult ImageComponent::SetJpegQuality(int quality)
{
    if (quality < 0 || quality > 100)
        return error(QStringLiteral("JPEG quality %1 is outside 0 to 100").arg(quality));
    jpeg_quality_ = quality;
    return {};
}

void ImageComponent::SetJpegOption(bool optimised)
{
    jpeg_optimised_ = optimised;
}

void ImageComponent::SetDotsPerInch(double dots_per_inch)
{
    // Zero, negative and NaN values fail this test and leave the earlier density in force.
    if (dots_per_inch > 0)
        dots_per_inch_ = dots_per_inch;
}

// Saved files are opaque in every format, PNG included: see-through pixels are laid over the fill
// colour in a copy, and image_ keeps its transparency.
ImageResult ImageComponent::SaveFile(const QString& path) const
{
    if (image_.isNull())
        return error(QStringLiteral("No picture has been loaded"));
    // The PNG writer leaves out the alpha byte, so opaque pixels go as they are.
    const bool png = format_for_path(format_, path) == "png";
    return save_opaque(png && is_opaque(image_) ? image_ : over_fill_colour(image_), path);
}

// Saves a picture from elsewhere with this component's format, quality and density; none need be
// loaded. RGB32 is demanded because save_opaque does no flattening of its own.
ImageResult ImageComponent::SaveOpaqueFile(QImage picture, const QString& path) const
{
    if (picture.format() != QImage::Format_RGB32)
        return error(QStringLiteral("Not a picture of an opaque format"));
    return save_opaque(std::move(picture), path);
}

ImageResult ImageComponent::save_opaque(QImage picture, const QString& path) const
{
    const QByteArray format = format_for_path(format_, path);
    // An inch is 0.0254 metres, so 96 dots per inch become 3780 per metre.
    const int dots_per_metre = qRound(dots_per_inch_ / 0.0254);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed save leaves
    // an existing file at `path` as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return error(file.errorString());
    // Both writers report here, so that one place below cancels the save.
    std::optional<QString> failed;
    if (format == "png") {
        failed = write_png(picture, dots_per_metre, file);
    } else {
        picture.setDotsPerMeterX(dots_per_metre);
        picture.setDotsPerMeterY(dots_per_metre);
        QImageWriter writer(&file, format);
        if (format == "jpeg") {
            writer.setQuality(jpeg_quality_);
            writer.setOptimizedWrite(jpeg_optimised_);
        }
        if (!writer.write(picture))
            failed = writer.errorString();
    }
    if (failed) {
        file.cancelWriting();
        return error(*failed);
    }
    if (!file.commit())
        return error(file.errorString());
    return {};
}

ImageResult ImageComponent::FlipImage()
{
    if (auto failed = require_image())
        return failed;
    image_.mirror(true, false);  // in place: a photo's copy would cost its size again
    return {};
}

ImageResult ImageComponent::Resize(int width, int height)
{
    if (auto failed = require_image())
        return failed;
    if (!within_limit(width, height))
        return error(QStringLiteral("Cannot resize to %1 x %2 pixels").arg(width).arg(height));
    // Measured before scaling, since smoothing creates partial alpha even from hard edges. A
    // picture that had soft alpha already keeps its smooth result.
    const bool hard = has_hard_alpha(image_);
    QImage resized = image_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Smoothing would otherwise turn a hard edge into a fringe of the fill colour.
    if (hard)
        harden_alpha(resized);
    image_ = resized;
    return {};
}

ImageResult ImageComponent::Rotate(double angle, int32_t fill_colour)
{
    if (auto failed = require_image())
        return failed;
    if (!std::isfinite(angle))
        return error(QStringLiteral("Cannot turn by that angle"));
    const QTransform turn = QTransform().rotate(angle);
    // The canvas is the turned picture's bounding box rounded to whole
    // pixels, so the picture touches all four sides.
    const QSizeF bounds = turn.mapRect(QRectF(image_.rect())).size();
    // A 100 x 50 picture turned by 45 degrees gets 106 x 106. The floor of 1 keeps a very thin
    // picture from rounding to nothing.
    const int width = std::max(1, qRound(bounds.width()));
    const int height = std::max(1, qRound(bounds.height()));
    if (!within_limit(width, height))
        return error(QStringLiteral("The turned picture would be too large"));
    QImage turned(width, height, QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    {
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Takes effect in reverse order: the picture is centred on the origin, turned there, then
        // moved to the middle of the canvas. The `true` below combines the turn with this move;
        // without it the move would be replaced.
        painter.translate(width / 2.0, height / 2.0);
        painter.setTransform(turn, true);
        painter.drawImage(QPointF(-image_.width() / 2.0, -image_.height() / 2.0), image_);
    }
    // Done for every turn, unlike in Resize, so soft alpha inside the picture becomes hard too.
    // The block above has ended the painter before the pixels are written directly.
    harden_alpha(turned);
    image_ = turned;
    // Only remembered: the corners stay transparent until the picture goes out. After several
    // turns, the last colour fills all the corners.
    fill_colour_ = fill_colour;
    return {};
}

ImageResult ImageComponent::ReplaceColour(int32_t colour_a, int32_t colour_b, int tolerance)
{
    if (auto failed = require_image())
        return failed;
    const QRgb a = rgb_from_value(colour_a);
    const QRgb b = rgb_from_value(colour_b);
    change_pixels(image_, [&](QRgb pixel) {
        // Each channel is compared by itself, limits included. With a tolerance of 10, red 200
        // matches 190 to 210 but not 211, and one channel out of range spares the pixel. A
        // negative tolerance matches nothing.
        const bool close = std::abs(qRed(pixel) - qRed(a)) <= tolerance &&
                           std::abs(qGreen(pixel) - qGreen(a)) <= tolerance &&
                           std::abs(qBlue(pixel) - qBlue(a)) <= tolerance;
        return close ? b : pixel;
    });
    return {};
}

ImageResult ImageComponent::Tint(int strength, int32_t colour)
{
    if (auto failed = require_image())
        return failed;
    if (strength < 0 || strength > 100)
        return error(QStringLiteral("Tint strength %1 is outside 0 to 100").arg(strength));
    // The tint's hue and saturation at each pixel's own lightness, as a
    // sepia tone does: black gives a grey picture, brown an old photograph.
    // Lightness is (max + min) / 2 of the channels, so 511 sums cover it.
    const QColor tint = colour_from_value(colour).toHsl();
    std::array<QRgb, 511> toned_by_sum;
    // A grey tint has no hue and Qt reports -1, which is raised to 0; its saturation of 0 makes
    // the hue irrelevant. Pure red has the sum 255 + 0, so it takes the tone at lightness 0.5.
    for (int sum = 0; sum <= 510; ++sum)
        toned_by_sum[sum] = QColor::fromHslF(std::max(0.0f, tint.hslHueF()), tint.hslSaturationF(),
                                             static_cast<float>(sum / 510.0))
                                .rgb();
    // The share of each difference a channel moves by, for the 511 differences there are.
    const double share = strength / 100.0;
    std::array<int, 511> moved_by;
    // Shifted by 255 so that -255 lands at index 0. At strength 50, a channel of 100 heading for
    // 200 differs by 100, moves by 50 and ends at 150.
    for (int difference = -255; difference <= 255; ++difference)
        moved_by[difference + 255] = static_cast<int>(std::lround(difference * share));
    auto move = [&](int channel, int toward) { return std::clamp(channel + moved_by[toward - channel + 255], 0, 255); };
    change_pixels(image_, [&](QRgb pixel) {
        const int sum = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) +
                        std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        const QRgb toned = toned_by_sum[sum];
        // A shortcut with the same answer as below, where full strength would move each channel by
        // its whole difference.
        if (strength == 100)
            return toned;
        return qRgb(move(qRed(pixel), qRed(toned)), move(qGreen(pixel), qGreen(toned)),
                    move(qBlue(pixel), qBlue(toned)));
    });
    return {};
}

ImageResult ImageComponent::Brightness(int step)
{
    if (auto failed = require_image())
        return failed;
    // The step is a percentage of the full range: 10 adds 25.5, so 100 becomes 126 and 240 stops
    // at 255.
    const double offset = step * 255.0 / 100.0;
    change_channels(image_, [&](int channel) { return clamp_channel(channel + offset); });
    return {};
}

ImageResult ImageComponent::Contrast(int step)
{
    if (auto failed = require_image())
        return failed;
    // Channels spread from or shrink towards the middle, 127.5. A step of 50 gives the factor 1.5
    // and takes 200 to 236. At -100 or less the factor is held at 0, which makes every channel 128
    // instead of inverting the picture.
    const double factor = std::max(0.0, (100.0 + step) / 100.0);
    change_channels(image_, [&](int channel) { return clamp_channel(127.5 + (channel - 127.5) * factor); });
    return {};
}

ImageResult ImageComponent::DetectEdges()
{
    if (auto failed = require_image())
        return failed;
    const int width = image_.width();
    const int height = image_.height();
    // The brightness first, a byte a pixel, so the edges can replace the pixels in place.
    std::vector<uint8_t> grey(static_cast<size_t>(width) * height);
    // Must be complete before the second pass starts, because that pass reads the rows above and
    // below, which may belong to another band. Brightness is taken from the straight colour, so a
    // faint pixel does not count as darker than it is; a fully transparent one counts as black.
    in_row_bands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            uint8_t* to = &grey[static_cast<size_t>(y) * width];
            for (int x = 0; x < width; ++x)
                to[x] = static_cast<uint8_t>(qGray(qUnpremultiply(line[x])));
        }
    });
    uchar* const bits = image_.bits();  // once: see change_pixels
    const qsizetype row_bytes = image_.bytesPerLine();
    in_row_bands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // The picture's edge repeats its outermost pixels.
            const uint8_t* above = &grey[static_cast<size_t>(std::max(y - 1, 0)) * width];
            const uint8_t* row = &grey[static_cast<size_t>(y) * width];
            const uint8_t* below = &grey[static_cast<size_t>(std::min(y + 1, height - 1)) * width];
            auto* line = reinterpret_cast<QRgb*>(bits + y * row_bytes);
            for (int x = 0; x < width; ++x) {
                // At the left and right borders the column stands in for its missing neighbour, so
                // a picture one pixel wide has no horizontal gradient.
                const int l = std::max(x - 1, 0);
                const int r = std::min(x + 1, width - 1);
                // Sobel gradient of the brightness; a float root is exact
                // where rounding could turn, at whole roots.
                const int gx = above[r] + 2 * row[r] + below[r] - above[l] - 2 * row[l] - below[l];
                const int gy = below[l] + 2 * below[x] + below[r] - above[l] - 2 * above[x] - above[r];
                // The quarter brings a full upright edge back into range: black beside white gives
                // gx = 4 * 255 = 1020, hence strength 255. Slanting edges can exceed that and are
                // capped below. Flat areas come out white and strong edges black.
                const int strength = static_cast<int>(std::sqrt(static_cast<float>(gx * gx + gy * gy)) * 0.25f + 0.5f);
                const int value = 255 - std::min(strength, 255);
                // Read before it is overwritten, for its alpha: the pixel keeps its transparency,
                // and the new grey is premultiplied to match.
                const QRgb pixel = line[x];
                line[x] = qAlpha(pixel) == 255 ? qRgb(value, value, value)
                                               : qPremultiply(qRgba(value, value, value, qAlpha(pixel)));
            }
        }
    });
    return {};
}

std::optional<QImage> ImageComponent::GetPicture() const
{
    if (image_.isNull())
        return std::nullopt;
    return over_fill_colour(image_);
}

std::optional<QImage> ImageComponent::TakePicture()
{
    if (image_.isNull())
        return std::nullopt;
    // Dropped first so that it no longer shares pixels with image_, which lets an opaque picture
    // be converted in place. Afterwards the component is empty, and edits and ResetImage fail
    // until the next load.
    loaded_ = QImage();
    return over_fill_colour(std::exchange(image_, QImage()));
}

std::optional<QImage> ImageComponent::GetPicture(const QRectF& source, const QSize& size) const
{
    if (image_.isNull() || size.isEmpty() || !within_limit(size.width(), size.height()))
        return std::nullopt;
    // Rounded to whole pixels and kept at least one wide and high, so a window 0.3 pixels wide
    // still reads one column. A window that is truly empty is refused by the next test, which
    // looks at the unrounded `source`.
    const QRect area(qRound(source.left()), qRound(source.top()), std::max(1, qRound(source.width())),
                     std::max(1, qRound(source.height())));
    if (source.isEmpty() || !within_limit(area.width(), area.height()))
        return std::nullopt;
    // An area inside the image is read where it lies: a copy of a photo's
    // window would cost its size again. Only one reaching outside is copied,
    // which leaves the outside see-through.
    const QImage part = !image_.rect().contains(area) ? image_.copy(area)
                        : area == image_.rect()      ? image_
                                                     : QImage(image_.constScanLine(area.top()) + area.left() * 4,
                                                              area.width(), area.height(), image_.bytesPerLine(),
                                                              image_.format());
    // `part` may only borrow the pixels of image_, with the full picture's row length as its
    // stride, so it must not outlive this call. Parts of the area outside the picture are
    // transparent and take the fill colour here.
    return over_fill_colour(part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The see-through parts over the fill colour, one premultiplied blend a pixel.
QImage ImageComponent::over_fill_colour(QImage image) const
{
    // Most pictures have no see-through pixel; Qt converts those much faster,
    // in place when the picture is handed over.
    if (is_opaque(image))
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    // Reached only when some pixel is see-through. The loop below reads `image` as premultiplied
    // 32-bit pixels, so callers convert to that first.
    const QRgb fill = rgb_from_value(fill_colour_);
    QImage picture(image.size(), QImage::Format_RGB32);
    // What Qt's conversion keeps: the density and the text entries.
    picture.setDotsPerMeterX(image.dotsPerMeterX());
    picture.setDotsPerMeterY(image.dotsPerMeterY());
    for (const QString& key : image.textKeys())
        picture.setText(key, image.text(key));
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = from[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 255) {
                to[x] = pixel;
            } else if (alpha == 0) {
                to[x] = fill;
            } else {
                const int rest = 255 - alpha;
                // The pixel's channels already carry their alpha, so only the fill is weighted;
                // adding 127 rounds the division to nearest. Red 100 at alpha 128 over white gives
                // 100 + 127 = 227. A premultiplied channel is at most its alpha and the fill's
                // part at most `rest`, so the sum stays within 255.
                to[x] = qRgb(qRed(pixel) + (qRed(fill) * rest + 127) / 255,
                             qGreen(pixel) + (qGreen(fill) * rest + 127) / 255,
                             qBlue(pixel) + (qBlue(fill) * rest + 127) / 255);
            }
        }
    }
    return picture;
}

}  // namespace tarvelo
