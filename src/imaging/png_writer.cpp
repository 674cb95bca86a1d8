#include "imaging/png_writer.h"

#include <QIODevice>
#include <QSysInfo>
#include <csetjmp>
#include <png.h>

namespace tarvelo {
namespace {

struct Output {
    QIODevice* device;
    bool failed = false;
};

void write_bytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    if (output->device->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
        output->failed = true;
        png_error(png, "write failed");
    }
}

void flush_nothing(png_structp) {}

// An error jumps back into `encode`, whose frame holds nothing that needs a
// destructor; libpng's own handlers would print.
[[noreturn]] void jump_back(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

struct Settings {
    bool alpha;  // RGBA, else RGB with the alpha byte left out
    int dots_per_metre;  // none when 0
    int level;
    int filter;
};

bool encode(png_structp png, png_infop info, const QImage& picture, const Settings& settings, Output& output)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &output, write_bytes, flush_nothing);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 settings.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (settings.dots_per_metre > 0)
        png_set_pHYs(png, info, png_uint_32(settings.dots_per_metre), png_uint_32(settings.dots_per_metre),
                     PNG_RESOLUTION_METER);
    png_set_compression_level(png, settings.level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filter);
    png_write_info(png, info);
    // A pixel is the number 0xAARRGGBB in memory.
    const bool little_endian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (little_endian)
        png_set_bgr(png);
    if (!settings.alpha)
        png_set_filler(png, 0, little_endian ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    else if (!little_endian)
        png_set_swap_alpha(png);
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, picture.constScanLine(y));
    png_write_end(png, info);
    return true;
}

std::optional<QString> write(const QImage& picture, const Settings& settings, QIODevice& device)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_back, ignore_warning);
    if (!png)
        return QStringLiteral("Out of memory");
    png_infop info = png_create_info_struct(png);
    Output output{&device};
    const bool written = info && encode(png, info, picture, settings, output);
    png_destroy_write_struct(&png, &info);
    if (written)
        return std::nullopt;
    return output.failed ? device.errorString() : QStringLiteral("The PNG could not be encoded");
}

}  // namespace

std::optional<QString> write_png(const QImage& picture, int dots_per_metre, QIODevice& device)
{
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return QStringLiteral("Not a picture of 32 bits a pixel");
    // Deliberately fast: level 1 with the Up filter alone writes a cover some
    // four times faster than zlib's default with every filter tried, in a
    // file about a fifth larger.
    return write(picture, Settings{false, dots_per_metre, 1, PNG_FILTER_UP}, device);
}

std::optional<QString> write_artwork_png(const QImage& picture, QIODevice& device)
{
    // Flat artwork packs smallest unfiltered, and decodes some three times
    // faster so than with the filters Qt's writer picks.
    const bool alpha = picture.hasAlphaChannel();
    const Settings settings{alpha, picture.dotsPerMeterX(), 9, PNG_FILTER_NONE};
    return write(picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32), settings, device);
}

}  // namespace tarvelo
