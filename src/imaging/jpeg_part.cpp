#include "imaging/jpeg_part.h"

#include "imaging/parallel.h"

#include <QThreadPool>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace tarvelo {
namespace {

// The decoder's scales: fewer pixels to work and write pay for its slower
// transforms at three, five, six and seven eighths.
constexpr int scales_in_eighths[] = {1, 2, 3, 4, 5, 6, 7, 8};
// The bytes of Format_RGB32, its unused byte 0xFF.
constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// The part's pixels at `eighths`, its edges rounded inwards.
struct ScaledPart {
    int left, top, right, bottom;  // right and bottom just past the part

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

ScaledPart scaled(const QRect& part, int eighths)
{
    const auto inwards_from = [eighths](int64_t at) { return int((at * eighths + 7) / 8); };
    const auto inwards_to = [eighths](int64_t at) { return int(at * eighths / 8); };
    return {inwards_from(part.left()), inwards_from(part.top()), inwards_to(int64_t(part.right()) + 1),
            inwards_to(int64_t(part.bottom()) + 1)};
}

int eighths_for(const QRect& part, QSize at_least)
{
    for (const int eighths : scales_in_eighths) {
        const ScaledPart at = scaled(part, eighths);
        if (at.width() >= at_least.width() && at.height() >= at_least.height())
            return eighths;
    }
    return 8;
}

// The library reports errors, and warnings about damaged data, through these;
// both end the decoding, back at the last setjmp.
struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void give_up(j_common_ptr info)
{
    auto* errors = reinterpret_cast<Errors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void on_message(j_common_ptr info, int level)
{
    // A warning is damaged data (a file cut short is filled with grey): no
    // picture to print. Stray bytes between markers, common in camera files,
    // damage nothing.
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA)
        give_up(info);
}

// The library's state, destroyed whichever way the decoding ends. Between a
// setjmp and the library's calls below live only plain values, so a jump
// back skips no destructor.
class Decoder {
public:
    Decoder()
    {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = give_up;
        errors_.manager.emit_message = on_message;
        jpeg_create_decompress(&info_);
    }
    ~Decoder() { jpeg_destroy_decompress(&info_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    QString failure() const { return QString::fromLocal8Bit(errors_.message); }
    const jpeg_decompress_struct& info() const { return info_; }

    bool read_header(const QByteArray& bytes, size_t memory_limit)
    {
        if (setjmp(errors_.jump))
            return false;
        // A progressive photo keeps all its coefficients: the decoder's own
        // buffers stay within what a picture of the limit takes.
        info_.mem->max_memory_to_use = long(std::min<size_t>(memory_limit, size_t(LONG_MAX)));
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    // The decoded columns start at `left`, moved left to the decoder's
    // blocks; the next row read is `top`.
    bool start(int eighths, JDIMENSION& left, JDIMENSION& width, JDIMENSION top)
    {
        if (setjmp(errors_.jump))
            return false;
        info_.scale_num = unsigned(eighths);
        info_.scale_denom = 8;
        info_.out_color_space = rgb32;
        jpeg_start_decompress(&info_);
        if (width < info_.output_width)
            jpeg_crop_scanline(&info_, &left, &width);
        // Rows above are only entropy-decoded.
        if (top > 0 && jpeg_skip_scanlines(&info_, top) != top)
            ERREXIT(&info_, JERR_INPUT_EOF);
        return true;
    }

    // `count` rows, each through `row` (the cropped width) into `to`, from
    // `skip` bytes in.
    bool read_rows(unsigned char* row, unsigned char* to, size_t stride, size_t skip, size_t bytes, int count)
    {
        if (setjmp(errors_.jump))
            return false;
        for (int done = 0; done < count; ++done) {
            if (jpeg_read_scanlines(&info_, &row, 1) != 1)
                ERREXIT(&info_, JERR_INPUT_EOF);
            std::memcpy(to + size_t(done) * stride, row + skip, bytes);
        }
        // The rows below are never decoded.
        jpeg_abort_decompress(&info_);
        return true;
    }

private:
    jpeg_decompress_struct info_{};
    Errors errors_;
};

struct Band {
    const QByteArray& bytes;
    size_t memory_limit;
    int eighths;
    ScaledPart at;
    int first, end;  // rows of the part
    QImage& picture;
};

// Empty when the band is decoded.
QString decode_band(const Band& band)
{
    Decoder decoder;
    if (!decoder.read_header(band.bytes, band.memory_limit))
        return decoder.failure();
    JDIMENSION left = JDIMENSION(band.at.left);
    JDIMENSION width = JDIMENSION(band.at.width());
    if (!decoder.start(band.eighths, left, width, JDIMENSION(band.at.top + band.first)))
        return decoder.failure();
    std::vector<unsigned char> row(size_t(decoder.info().output_width) * 4);
    const size_t stride = size_t(band.picture.bytesPerLine());
    unsigned char* to = const_cast<unsigned char*>(band.picture.constBits()) + size_t(band.first) * stride;
    if (!decoder.read_rows(row.data(), to, stride, size_t(band.at.left - int(left)) * 4, size_t(band.at.width()) * 4,
                           band.end - band.first))
        return decoder.failure();
    return {};
}

// Each band but the first entropy-decodes the rows above it again, so there
// are no more bands than idle threads to take them, and none for a
// progressive photo, whose decoder holds all of it.
int band_count(const jpeg_decompress_struct& info, int rows)
{
    constexpr int most_bands = 4;
    constexpr int least_rows = 256;
    if (info.progressive_mode)
        return 1;
    const QThreadPool& pool = *QThreadPool::globalInstance();
    const int idle = std::max(0, pool.maxThreadCount() - pool.activeThreadCount());
    return std::clamp(std::min(1 + idle, rows / least_rows), 1, most_bands);
}

}  // namespace

JpegPart decode_jpeg_part(const QByteArray& bytes, QSize photo_size, const QRect& part, QSize at_least,
                          int64_t pixel_limit)
{
    const size_t memory_limit = size_t(std::max<int64_t>(pixel_limit, 0)) * 8;
    Decoder header;
    if (!header.read_header(bytes, memory_limit))
        return {std::nullopt, header.failure()};
    const jpeg_decompress_struct& info = header.info();
    const J_COLOR_SPACE colours = info.jpeg_color_space;
    if (colours == JCS_CMYK || colours == JCS_YCCK)
        return {std::nullopt, QStringLiteral("a JPEG in CMYK"), true};
    if (QSize(int(info.image_width), int(info.image_height)) != photo_size)
        return {std::nullopt, QStringLiteral("the photo is %1 x %2 pixels, not %3 x %4")
                                  .arg(info.image_width)
                                  .arg(info.image_height)
                                  .arg(photo_size.width())
                                  .arg(photo_size.height())};
    if (!QRect(QPoint(0, 0), photo_size).contains(part) || int64_t(part.width()) * part.height() > pixel_limit)
        return {std::nullopt, QStringLiteral("the part lies outside the photo or is too large")};

    const int eighths = eighths_for(part, at_least);
    const ScaledPart at = scaled(part, eighths);
    if (at.width() < 1 || at.height() < 1)
        return {std::nullopt, QStringLiteral("the part has no whole pixel")};
    QImage picture(at.width(), at.height(), QImage::Format_RGB32);
    if (picture.isNull())
        return {std::nullopt, QStringLiteral("there is not enough memory for the part")};
    (void)picture.bits();  // its own pixels, before the bands write them
    const int bands = band_count(info, at.height());
    std::vector<QString> failures(static_cast<size_t>(bands));
    run_in_parallel(bands, [&](int band) {
        failures[size_t(band)] = decode_band({bytes, memory_limit, eighths, at, at.height() * band / bands,
                                              at.height() * (band + 1) / bands, picture});
    });
    for (const QString& failure : failures)
        if (!failure.isEmpty())
            return {std::nullopt, failure};
    return {std::move(picture), {}};
}

}  // namespace tarvelo
