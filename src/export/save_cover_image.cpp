/*
 * Turns a cover into an image file. save_cover_drawn_at runs the whole path: it asks the snapshot
 * for a pixel size, lets image_drawing_refusal judge it, draws, and hands the image to
 * save_cover_image, which sets up an ImageComponent and writes. An ImageResult holds an error
 * after a failure and nothing after success, so an `if` around one is the failure branch.
 */
#include "export/save_cover_image.h"

#include "model/conversions.h"
#include "model/settings.h"

namespace tarvelo {

std::optional<int32_t> jpeg_quality_setting(const AppState& app)
{
    return to_int32(setting_text(app, "//jpgcompress"));
}

ImageResult save_cover_image(QImage canvas, const QString& path, std::optional<int32_t> jpeg_quality,
                             double dots_per_inch)
{
    ImageComponent component;
    component.SetDotsPerInch(dots_per_inch);
    // Compared with its letter case: "cover.jpeg" ends in "peg" and "cover.JPG" in "JPG", so
    // neither sets a format or quality here.
    const QString ending = path.right(3);
    // Format and quality are settings the save can do without: a refused
    // one is passed over.
    if (ending == "bmp") {
        (void)component.SetFormat(static_cast<int16_t>(ImageFormat::bmp));
    } else if (ending == "jpg") {
        (void)component.SetFormat(static_cast<int16_t>(ImageFormat::jpeg));
        component.SetJpegOption(true);
        if (jpeg_quality)
            (void)component.SetJpegQuality(*jpeg_quality);
    } else if (ending == "png") {
        (void)component.SetFormat(static_cast<int16_t>(ImageFormat::png));
    }
    // A canvas drawn opaque goes as it is, with no pass over its pixels.
    if (canvas.format() == QImage::Format_RGB32)
        return component.SaveOpaqueFile(std::move(canvas), path);
    // Canvases in other formats, such as those with an alpha channel, are loaded into the
    // component before they are saved.
    if (ImageResult loaded = component.LoadFromPicture(std::move(canvas)))
        return loaded;
    return component.SaveFile(path);
}

ImageResult image_drawing_refusal(const std::optional<QSize>& size, double dots_per_inch)
{
    // This test comes first because the next one dereferences the size.
    if (!size)
        return ImageError{QStringLiteral("The cover is too large to draw at %1 dpi").arg(dots_per_inch)};
    if (size->isEmpty())
        return ImageError{QStringLiteral("The template's paper has no size: its dimension needs a width and a "
                                         "height above 0 twips")};
    return {};
}

ImageError not_enough_memory(double dots_per_inch, QSize size)
{
    return ImageError{QStringLiteral("There is not enough memory to draw the cover at %1 dpi (%2 x %3 pixels)")
                          .arg(dots_per_inch)
                          .arg(size.width())
                          .arg(size.height())};
}

ImageResult save_cover_drawn_at(CoverSnapshot& cover, double dots_per_inch, const QString& path,
                                std::optional<int32_t> jpeg_quality)
{
    const std::optional<QSize> size = cover.image_size(dots_per_inch);
    if (ImageResult refused = image_drawing_refusal(size, dots_per_inch))
        return refused;
    const QImage drawn = cover.draw_image(dots_per_inch);
    // The pixel limit was ruled out above, so a null image is reported as a lack of memory.
    if (drawn.isNull())
        return not_enough_memory(dots_per_inch, *size);
    return save_cover_image(drawn, path, jpeg_quality, dots_per_inch);
}

}  // namespace tarvelo
