#include "imaging/png_writer.h"

#include "imaging/opacity.h"
#include "imaging/parallel.h"

#include <QIODevice>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <zlib.h>

namespace tarvelo {
namespace {

enum class Filter : unsigned char { none = 0, up = 2 };

struct Settings {
    bool alpha;  // RGBA, else RGB with the alpha byte left out
    int dots_per_metre;  // none when 0
    int level;
    Filter filter;
    bool text = false;  // the picture's text entries as tEXt chunks
    // Opaque pictures of at most two colours go as one bit a pixel: the
    // second colour's pixels are the 1 bits.
    std::optional<std::pair<QRgb, QRgb>> two_colours = std::nullopt;
};

size_t row_bytes_of(const QImage& picture, const Settings& settings)
{
    if (settings.two_colours)
        return (size_t(picture.width()) + 7) / 8;
    return size_t(picture.width()) * (settings.alpha ? 4 : 3);
}

// A band of rows deflated on its own: the bands' streams, each but the last
// ended on a byte boundary by a sync flush, join into one zlib stream whose
// checksum is the bands' combined.
struct Band {
    int first_row = 0;
    int end_row = 0;
    QByteArray deflated;
    uLong adler = adler32(0, nullptr, 0);
    z_off_t length = 0;
    bool failed = false;
};

// Band of about a quarter megabyte of pixels: enough for deflate to find its
// repeats, small enough that a cover splits across the cores.
constexpr qsizetype band_bytes = 256 * 1024;

// The width is read once: the bytes written could alias the picture's, so
// the compiler would otherwise ask the picture again for every pixel.
void put_row(const QImage& picture, int y, const Settings& settings, unsigned char* out)
{
    const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const QRgb* const end = pixel + picture.width();
    if (settings.two_colours) {
        const QRgb one = settings.two_colours->second & 0x00FFFFFFu;
        std::fill(out, out + row_bytes_of(picture, settings), 0);
        for (int x = 0; pixel != end; ++pixel, ++x)
            if ((*pixel & 0x00FFFFFFu) == one)
                out[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        return;
    }
    const bool alpha = settings.alpha;
    for (; pixel != end; ++pixel) {
        const QRgb value = *pixel;
        *out++ = static_cast<unsigned char>(qRed(value));
        *out++ = static_cast<unsigned char>(qGreen(value));
        *out++ = static_cast<unsigned char>(qBlue(value));
        if (alpha)
            *out++ = static_cast<unsigned char>(qAlpha(value));
    }
}

void deflate_band(const QImage& picture, const Settings& settings, bool last, Band& band)
{
    const size_t row_bytes = row_bytes_of(picture, settings);
    std::vector<unsigned char> above(row_bytes, 0);
    std::vector<unsigned char> row(row_bytes);
    std::vector<unsigned char> filtered(row_bytes + 1);
    filtered[0] = static_cast<unsigned char>(settings.filter);
    if (settings.filter == Filter::up && band.first_row > 0)
        put_row(picture, band.first_row - 1, settings, above.data());

    z_stream stream{};
    if (deflateInit2(&stream, settings.level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.failed = true;
        return;
    }
    const uLong raw_length = uLong(row_bytes + 1) * uLong(band.end_row - band.first_row);
    band.deflated.resize(qsizetype(deflateBound(&stream, raw_length)) + 16);
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = uInt(band.deflated.size());
    int result = Z_OK;
    for (int y = band.first_row; y < band.end_row && result == Z_OK; ++y) {
        if (settings.filter == Filter::up) {
            put_row(picture, y, settings, row.data());
            for (size_t i = 0; i < row.size(); ++i)
                filtered[i + 1] = static_cast<unsigned char>(row[i] - above[i]);
            std::swap(row, above);
        } else {
            put_row(picture, y, settings, filtered.data() + 1);
        }
        band.adler = adler32(band.adler, filtered.data(), uInt(filtered.size()));
        stream.next_in = filtered.data();
        stream.avail_in = uInt(filtered.size());
        const int flush = y + 1 < band.end_row ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
        result = deflate(&stream, flush);
        if (stream.avail_in != 0)
            result = Z_BUF_ERROR;
    }
    // A flush that ran out of room leaves no room behind it.
    band.failed = last ? result != Z_STREAM_END : (result != Z_OK || stream.avail_out == 0);
    band.length = z_off_t(raw_length);
    band.deflated.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
}

QByteArray big_endian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice& device) : device_(device) {}

    bool write(const char* type, const QByteArray& data) { return begin(type, data.size()) && add(data) && end(); }

    bool begin(const char* type, qsizetype length)
    {
        crc_ = crc32(0, nullptr, 0);
        return put(big_endian(quint32(length)), false) && put(QByteArray(type, 4));
    }
    bool add(const QByteArray& data) { return put(data); }
    bool end() { return put(big_endian(quint32(crc_)), false); }

private:
    bool put(const QByteArray& bytes, bool checked = true)
    {
        if (checked)
            crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
        return device_.write(bytes) == bytes.size();
    }

    QIODevice& device_;
    uLong crc_ = 0;
};

std::optional<QString> write(const QImage& picture, const Settings& settings, QIODevice& device)
{
    const qsizetype row_bytes = qsizetype(row_bytes_of(picture, settings)) + 1;
    const int rows_a_band = int(std::clamp<qsizetype>(band_bytes / row_bytes, 1, picture.height()));
    std::vector<Band> bands;
    for (int first = 0; first < picture.height(); first += rows_a_band) {
        bands.emplace_back();
        bands.back().first_row = first;
        bands.back().end_row = std::min(first + rows_a_band, picture.height());
    }
    run_in_parallel(int(bands.size()), [&](int index) {
        deflate_band(picture, settings, index + 1 == int(bands.size()), bands[size_t(index)]);
    });

    uLong adler = adler32(0, nullptr, 0);
    qsizetype deflated = 0;
    for (const Band& band : bands) {
        if (band.failed)
            return QStringLiteral("The PNG could not be encoded");
        adler = adler32_combine(adler, band.adler, band.length);
        deflated += band.deflated.size();
    }
    // Deflate with a 32 KB window; the level field only informs.
    const char zlib_header[] = {0x78, char(settings.level <= 1 ? 0x01 : settings.level >= 7 ? 0xda : 0x9c)};

    QByteArray header = big_endian(quint32(picture.width())) + big_endian(quint32(picture.height()));
    header += char(settings.two_colours ? 1 : 8);  // bits a channel
    header += char(settings.two_colours ? 3 : settings.alpha ? 6 : 2);  // palette, RGBA or RGB
    header += QByteArray(3, 0);  // deflate, adaptive filtering, not interlaced
    ChunkWriter chunks(device);
    bool written = device.write("\x89PNG\r\n\x1a\n", 8) == 8 && chunks.write("IHDR", header);
    if (written && settings.two_colours) {
        QByteArray palette;
        for (const QRgb colour : {settings.two_colours->first, settings.two_colours->second}) {
            palette += char(qRed(colour));
            palette += char(qGreen(colour));
            palette += char(qBlue(colour));
        }
        written = chunks.write("PLTE", palette);
    }
    if (written && settings.dots_per_metre > 0)
        written = chunks.write("pHYs", big_endian(quint32(settings.dots_per_metre)) +
                                           big_endian(quint32(settings.dots_per_metre)) + QByteArray(1, 1));
    if (settings.text)
        for (const QString& key : picture.textKeys())
            written = written && chunks.write("tEXt", key.toLatin1() + '\0' + picture.text(key).toLatin1());
    written = written && chunks.begin("IDAT", 2 + deflated + 4) && chunks.add(QByteArray(zlib_header, 2));
    for (const Band& band : bands)
        written = written && chunks.add(band.deflated);
    written = written && chunks.add(big_endian(quint32(adler))) && chunks.end() && chunks.write("IEND", {});
    if (!written)
        return device.errorString().isEmpty() ? QStringLiteral("The PNG could not be written") : device.errorString();
    return std::nullopt;
}

// The picture's colours when it has no more than two.
std::optional<std::pair<QRgb, QRgb>> two_colours_of(const QImage& picture)
{
    std::optional<std::pair<QRgb, QRgb>> colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            if (!colours)
                colours = std::pair{colour, colour};
            else if (colour != colours->first && colour != colours->second) {
                if (colours->first != colours->second)
                    return std::nullopt;
                colours->second = colour;
            }
        }
    }
    return colours;
}

}  // namespace

std::optional<QString> write_png(const QImage& picture, int dots_per_metre, QIODevice& device)
{
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return QStringLiteral("Not a picture of 32 bits a pixel");
    // Deliberately fast: level 1 with the Up filter, in bands deflated on
    // every core, writes a cover many times faster than zlib's default with
    // every filter tried, in a file about a fifth larger.
    return write(picture, Settings{false, dots_per_metre, 1, Filter::up}, device);
}

std::optional<QString> write_artwork_png(const QImage& picture, QIODevice& device)
{
    // Flat artwork packs smallest unfiltered, and decodes some three times
    // faster so than with the filters Qt's writer picks; opaque artwork is
    // written without its alpha byte, a quarter less to decode. Its text
    // entries go with it (the screen size of finer artwork).
    // Two-colour artwork (art on the key) goes as one bit a pixel, which
    // decodes several times faster again.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const bool alpha = !is_opaque(argb);
    const Settings settings{alpha, picture.dotsPerMeterX(), 9, Filter::none, true,
                            alpha ? std::nullopt : two_colours_of(argb)};
    return write(alpha ? argb : argb.convertToFormat(QImage::Format_RGB32), settings, device);
}

}  // namespace tarvelo
