#pragma once
// The image component: one working raster image that is loaded, transformed
// and then handed out as a picture or saved. Every operation reports failure
// as an error value; a failed operation leaves the image as it was.
//
// The image keeps an alpha channel: the area a rotation uncovers is
// transparent and only becomes the fill colour when the image leaves the
// component (GetPicture, SaveFile), so resampling never blends the fill
// colour into the picture's edge.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

class QImageReader;

namespace tarvelo {

struct ImageError {
    QString description;
};

// Empty on success.
using ImageResult = std::optional<ImageError>;

// What a picture file's header tells before it is decoded.
struct PictureHeader {
    QSize size;  // as LoadFile gives it, turned as the camera recorded; empty when the header does not say
    bool scales_while_decoding = false;  // a JPEG decodes straight at a half, a quarter or an eighth
};

enum class ImageFormat : int16_t {
    jpeg = 1,
    png = 3,
    bmp = 4,
};

class ImageComponent {
public:
    // Pictures whose decoded size would exceed this are refused, so a tiny
    // file cannot claim gigabytes of memory.
    static constexpr int64_t max_pixels = 100'000'000;
    static constexpr int default_jpeg_quality = 90;
    // Qt's allocation limit, in megabytes, for pictures of up to max_pixels at
    // 64 bits a pixel. Qt keeps one limit for the whole process, so every
    // reader sets this same one: a lower one set for one component would
    // refuse another thread's pictures. Each component's own pixel limit is
    // held from the header and after decoding.
    static constexpr int qt_allocation_limit_mb = static_cast<int>((max_pixels * 8 + (1 << 20) - 1) / (1 << 20));

    // A lower limit for uses that need less, such as drawing a cover.
    explicit ImageComponent(int64_t pixel_limit = max_pixels) : pixel_limit_(pixel_limit) {}

    // At 1 / reduction of its size (rounded up), decoded at that scale where
    // the format can, as a JPEG can at a half, a quarter or an eighth.
    [[nodiscard]] ImageResult LoadFile(const QString& path, int reduction = 1);
    [[nodiscard]] static ImageResult ReadHeader(const QString& path, PictureHeader& header);
    [[nodiscard]] ImageResult LoadBytes(const QByteArray& bytes);
    // The picture of `bytes` as LoadBytes and then TakePicture give it, with
    // the component left as it was; a picture of opaque indexed colours
    // (artwork of one bit a pixel) stays indexed, read without a 32-bit copy
    // of its every pixel, and an opaque one is not converted there and back.
    [[nodiscard]] ImageResult ReadPicture(const QByteArray& bytes, QImage& picture) const;
    // A picture handed over (moved in) is taken without a copy.
    [[nodiscard]] ImageResult LoadFromPicture(QImage picture);
    // Back to the image of the last load.
    [[nodiscard]] ImageResult ResetImage();

    // The format holds for the next saves, also when set before a load.
    // Without one, the file's extension decides (PNG when it names none).
    [[nodiscard]] ImageResult SetFormat(int16_t format);
    [[nodiscard]] ImageResult SetJpegQuality(int quality);
    // Optimised JPEG coding: smaller files, same pixels.
    void SetJpegOption(bool optimised);
    // The density SaveFile writes (PNG pHYs, JPEG JFIF, BMP header), so
    // other programs print the picture at its size on paper.
    void SetDotsPerInch(double dots_per_inch);
    // Written through a temporary file renamed into place.
    [[nodiscard]] ImageResult SaveFile(const QString& path) const;
    // A picture of an opaque format (RGB32) saved as SaveFile would save it
    // once loaded, without the load's pass over its pixels. Handed over
    // (moved in), it is written without a copy.
    [[nodiscard]] ImageResult SaveOpaqueFile(QImage picture, const QString& path) const;

    int ImageWidth() const { return image_.width(); }
    int ImageHeight() const { return image_.height(); }

    // Mirrored left to right; a second flip restores the image.
    [[nodiscard]] ImageResult FlipImage();
    [[nodiscard]] ImageResult Resize(int width, int height);
    // A positive angle turns clockwise on screen. The canvas grows to the
    // turned picture's bounding box; the uncovered area is fill_colour.
    [[nodiscard]] ImageResult Rotate(double angle, int32_t fill_colour);
    // Pixels within `tolerance` of colour a on every channel become colour b.
    [[nodiscard]] ImageResult ReplaceColour(int32_t colour_a, int32_t colour_b, int tolerance);
    // strength 0..100: how far each pixel moves to its brightness in the colour.
    [[nodiscard]] ImageResult Tint(int strength, int32_t colour);
    // step in percent of the full range, usually +20 or -20.
    [[nodiscard]] ImageResult Brightness(int step);
    [[nodiscard]] ImageResult Contrast(int step);
    // Dark lines where the picture changes, on white.
    [[nodiscard]] ImageResult DetectEdges();

    // An opaque picture; fails when there is no image.
    std::optional<QImage> GetPicture() const;
    // The same picture taken out without a copy; the component is then empty.
    std::optional<QImage> TakePicture();
    // The area `source` of the image (in its pixels, rounded to whole ones)
    // scaled to `size`, as GetPicture would give it; parts of the area
    // outside the image are the fill colour. Fails when there is no image or
    // either size is empty.
    std::optional<QImage> GetPicture(const QRectF& source, const QSize& size) const;

private:
    ImageResult decode_from(QImageReader& reader, int reduction = 1);
    ImageResult read_decoded(QImageReader& reader, int reduction, QImage& decoded) const;
    ImageResult require_image() const;
    QImage over_fill_colour(QImage image) const;
    // `picture` is opaque, of 32 bits a pixel.
    ImageResult save_opaque(QImage picture, const QString& path) const;
    bool within_limit(int64_t width, int64_t height) const;

    int64_t pixel_limit_;
    QImage image_;   // ARGB32, premultiplied
    QImage loaded_;  // as of the last load
    int32_t fill_colour_ = 0xFFFFFF;
    std::optional<ImageFormat> format_;
    int jpeg_quality_ = default_jpeg_quality;
    bool jpeg_optimised_ = false;
    double dots_per_inch_ = 96;
};

}  // namespace tarvelo
