#include "render/transparent_blt.h"

#include "imaging/colour.h"
#include "imaging/opacity.h"
#include "render/scaled_channel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace tarvelo {

void TransparentBlt(QImage& target, const QImage& bitmap, int32_t x, int32_t y, int32_t tint)
{
    if (target.isNull() || bitmap.isNull())
        return;
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const QRgb key = colour_from_value(key_colour).rgb() & 0x00FFFFFFu;
    const QRgb tint_mask = colour_from_value(tint).rgb() | 0xFF000000u;

    const QRect area = QRect(x, y, source.width(), source.height()).intersected(target.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(row));
        for (int column = area.left(); column <= area.right(); ++column) {
            const QRgb pixel = from[column - x] & 0x00FFFFFFu;
            if (pixel != key)
                to[column] = (pixel | 0xFF000000u) & tint_mask;
        }
    }
}

namespace {

// Each pixel of `source` (opaque) into a picture of its size in `format`:
// the key becomes `see_through`, every other pixel its colour AND the tint,
// opaque. An indexed picture is masked through its colour table, each
// colour once rather than each pixel.
QImage masked_pixels(const QImage& source, QRgb tint_mask, QRgb see_through, QImage::Format format)
{
    const QRgb key = colour_from_value(key_colour).rgb() & 0x00FFFFFFu;
    const auto masked_colour = [&](QRgb pixel) {
        pixel &= 0x00FFFFFFu;
        return pixel == key ? see_through : (pixel | 0xFF000000u) & tint_mask;
    };
    if (source.colorCount() > 0) {
        QList<QRgb> colours = source.colorTable();
        for (QRgb& colour : colours)
            colour = masked_colour(colour);
        // The same pixels without the picture's text entries, which a PDF
        // would carry in the masked copy.
        QImage recoloured(source.constBits(), source.width(), source.height(), source.bytesPerLine(),
                          source.format());
        recoloured.setColorTable(colours);
        return recoloured.convertToFormat(format);
    }
    QImage masked(source.size(), format);
    for (int row = 0; row < masked.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int column = 0; column < masked.width(); ++column)
            to[column] = masked_colour(from[column]);
    }
    return masked;
}

// The one colour beside the key, when every pixel is the key or that colour;
// of an indexed picture, when its colour table holds no other.
std::optional<QRgb> single_art_colour(const QImage& source)
{
    const QRgb key = colour_from_value(key_colour).rgb() & 0x00FFFFFFu;
    std::optional<QRgb> art;
    const auto is_other = [&](QRgb pixel) {
        pixel &= 0x00FFFFFFu;
        if (pixel == key || pixel == art)
            return false;
        if (!art) {
            art = pixel;
            return false;
        }
        return true;
    };
    if (source.colorCount() > 0) {
        const QList<QRgb> colours = source.colorTable();
        return std::any_of(colours.begin(), colours.end(), is_other) ? std::nullopt : art;
    }
    for (int row = 0; row < source.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        if (std::any_of(line, line + source.width(), is_other))
            return std::nullopt;
    }
    return art;
}

// Art of one colour on the key, scaled: each scaled pixel mixes the two, so
// its colour tells how much of it was art, which becomes its alpha. The
// picture is scaled as it is, without a masked copy of all its pixels.
QImage scaled_single_colour_art(const QImage& source, QRgb art, QRgb tint_mask, QSize size)
{
    const QRgb key = colour_from_value(key_colour).rgb();
    // Read in the channel where art and key differ most.
    const auto channel_of = [](QRgb pixel, int channel) {
        return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
    };
    int channel = 0;
    for (int other : {1, 2})
        if (std::abs(channel_of(art, other) - channel_of(key, other)) >
            std::abs(channel_of(art, channel) - channel_of(key, channel)))
            channel = other;
    const int from = channel_of(key, channel);
    const int span = channel_of(art, channel) - from;
    const QRgb colour = art & tint_mask & 0x00FFFFFFu;
    // The pixel of each channel value, worked out once rather than divided
    // out pixel by pixel.
    std::array<QRgb, 256> pixel_of;
    for (int value = 0; value < 256; ++value) {
        const int share = (value - from) * 255 * 2 / span;
        pixel_of[size_t(value)] = colour | QRgb(std::clamp((share + 1) / 2, 0, 255)) << 24;
    }
    const std::vector<uint8_t> scaled = scaled_channel(source, size, channel);
    QImage masked(size, QImage::Format_ARGB32);
    for (int row = 0; row < masked.height(); ++row) {
        const uint8_t* in = scaled.data() + size_t(row) * size.width();
        auto* out = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int column = 0; column < masked.width(); ++column)
            out[column] = pixel_of[in[column]];
    }
    return masked;
}

}  // namespace

QImage masked_picture(const QImage& bitmap, int32_t tint, QSize size, bool hard_edge)
{
    const QRgb tint_mask = colour_from_value(tint).rgb() | 0xFF000000u;
    // See-through pixels carry the tint's colour: a PDF viewer smooths the
    // colours and the transparency of a picture apart, so the colour under
    // the transparency shows as a fringe round the art, which is mostly the
    // tint itself (white art on the key).
    const QRgb see_through = tint_mask & 0x00FFFFFFu;
    if (size == bitmap.size())
        return masked_pixels(bitmap, tint_mask, see_through, QImage::Format_ARGB32);
    QImage scaled;
    if (const std::optional<QRgb> art = single_art_colour(bitmap)) {
        scaled = scaled_single_colour_art(bitmap, *art, tint_mask, size);
    } else {
        // Premultiplied, the key of no colour, so Qt scales the copy without
        // first converting its every pixel.
        scaled = masked_pixels(bitmap, tint_mask, 0, QImage::Format_ARGB32_Premultiplied)
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    }
    for (int row = 0; row < scaled.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(row));
        for (int column = 0; column < scaled.width(); ++column) {
            const int alpha = qAlpha(line[column]);
            if (alpha == 0 || (hard_edge && alpha < 128))
                line[column] = see_through;
            else if (hard_edge)
                line[column] |= 0xFF000000u;
        }
    }
    return scaled;
}

}  // namespace tarvelo
