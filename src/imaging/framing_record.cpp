/*
 * Records how a photo was framed in a small XML file, and frames the photo again from that record
 * at a size the caller names. framing_record_of notes the photo's path, byte count and time;
 * frame_from_source compares them with the file on disk before it decodes anything. It then
 * decodes just the part shown where it can, and replays the recorded steps in order through an
 * ImageComponent. Reading gives up the whole record at the first value that does not fit, and
 * framing returns either a picture or the reason there is none.
 */
#include "imaging/framing_record.h"

#include "imaging/jpeg_part.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace tarvelo {
namespace {

constexpr const char* root_name = "framing";
// No side of a photo or of its window is longer than this.
constexpr int max_record_pixels = 1 << 20;

struct StepName {
    FramingStep::Kind kind;
    const char* name;
};
// These are the element names in the file, for writing and reading alike. Renaming one makes
// records already written unreadable, because an unknown element fails the record.
constexpr StepName step_names[] = {{FramingStep::Kind::flip, "flip"},
                                   {FramingStep::Kind::brightness, "brightness"},
                                   {FramingStep::Kind::contrast, "contrast"},
                                   {FramingStep::Kind::tint, "tint"},
                                   {FramingStep::Kind::edges, "edges"}};

const char* name_of(FramingStep::Kind kind)
{
    for (const StepName& step : step_names)
        if (step.kind == kind)
            return step.name;
    // Reached only by a kind with no row in step_names, so a new kind needs a row there as well as
    // a case in apply.
    return "";
}

std::optional<FramingStep::Kind> kind_named(QStringView name)
{
    for (const StepName& step : step_names)
        if (name == QLatin1String(step.name))
            return step.kind;
    return std::nullopt;
}

// The window as whole pixels, as ImageComponent::GetPicture takes it.
QRect whole_pixels(const QRectF& window)
{
    // Position and size are rounded apart from each other, so the size does not depend on where
    // the window starts: left 10.4 and width 99.6 give left 10 and width 100. A sliver keeps at
    // least one pixel.
    return QRect(qRound(window.left()), qRound(window.top()), std::max(1, qRound(window.width())),
                 std::max(1, qRound(window.height())));
}

bool flipped(const FramingRecord& record)
{
    // Two flips cancel out, so only an odd number of them leaves the photo mirrored.
    return std::count_if(record.steps.begin(), record.steps.end(), [](const FramingStep& step) {
               return step.kind == FramingStep::Kind::flip;
           }) % 2 == 1;
}

ImageResult apply(ImageComponent& image, const FramingStep& step)
{
    switch (step.kind) {
    case FramingStep::Kind::flip: return image.FlipImage();
    case FramingStep::Kind::brightness: return image.Brightness(step.value);
    case FramingStep::Kind::contrast: return image.Contrast(step.value);
    case FramingStep::Kind::tint: return image.Tint(100, step.value);
    case FramingStep::Kind::edges: return image.DetectEdges();
    }
    return {};
}

}  // namespace

QString framing_record_path(const QString& framed_path)
{
    return framed_path + QStringLiteral(".framing.xml");
}

// Fills in only what the file system knows; the pixel size, the window and the steps are left to
// the caller. A folder or a missing file gives nothing.
std::optional<FramingRecord> framing_record_of(const QString& source)
{
    const QFileInfo info(source);
    if (!info.isFile())
        return std::nullopt;
    FramingRecord record;
    record.source = info.absoluteFilePath();
    record.source_bytes = info.size();
    record.source_modified_ms = info.lastModified().toMSecsSinceEpoch();
    return record;
}

ImageResult write_framing_record(const QString& path, const FramingRecord& record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ImageError{file.errorString()};
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(root_name);
    xml.writeStartElement("source");
    xml.writeAttribute("bytes", QString::number(record.source_bytes));
    xml.writeAttribute("modified", QString::number(record.source_modified_ms));
    xml.writeAttribute("width", QString::number(record.source_size.width()));
    xml.writeAttribute("height", QString::number(record.source_size.height()));
    xml.writeCharacters(record.source);
    xml.writeEndElement();
    xml.writeEmptyElement("window");
    // Seventeen significant digits bring a double back exactly as it was.
    xml.writeAttribute("left", QString::number(record.window.left(), 'g', 17));
    xml.writeAttribute("top", QString::number(record.window.top(), 'g', 17));
    xml.writeAttribute("width", QString::number(record.window.width(), 'g', 17));
    xml.writeAttribute("height", QString::number(record.window.height(), 'g', 17));
    xml.writeAttribute("mode", QString::number(record.position_mode));
    // The order of the elements is the order the steps are applied in, and the reader keeps it.
    for (const FramingStep& step : record.steps) {
        xml.writeEmptyElement(name_of(step.kind));
        if (step.kind != FramingStep::Kind::flip && step.kind != FramingStep::Kind::edges)
            xml.writeAttribute("value", QString::number(step.value));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // After a write error commit is not called, and the QSaveFile discards its temporary file,
    // leaving an older record in place.
    if (xml.hasError() || !file.commit())
        return ImageError{file.errorString()};
    return {};
}

std::optional<FramingRecord> read_framing_record(const QString& path)
{
    QFile file(path);
    // A record is a few hundred bytes; anything much larger is no record.
    constexpr qint64 max_record_bytes = 1 << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > max_record_bytes)
        return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String(root_name))
        return std::nullopt;
    FramingRecord record;
    bool has_source = false;
    bool has_window = false;
    const auto number = [](const QXmlStreamAttributes& attributes, const char* name, bool& ok) {
        bool converted = false;
        const double value = attributes.value(QLatin1String(name)).toDouble(&converted);
        ok = ok && converted && std::isfinite(value);
        return value;
    };
    // A whole number from low to high; anything else fails the record.
    const auto whole = [&](const QXmlStreamAttributes& attributes, const char* name, bool& ok, double low,
                           double high) {
        const double value = number(attributes, name, ok);
        // The range is checked before the cast, since casting a double that does not fit the
        // integer is undefined. 12.5 fails because its floor is 12.
        ok = ok && value >= low && value <= high && value == std::floor(value);
        return ok ? static_cast<int64_t>(value) : 0;
    };
    // Below 2^53 (about 9e15), so whole numbers up to this limit are exact in a double.
    constexpr double max_file_number = 1e15;  // bytes, or milliseconds since 1970
    // Each branch that goes on must read its element to the end; otherwise the next call would
    // step into its children instead of its sibling.
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        bool ok = true;
        if (xml.name() == QLatin1String("source")) {
            record.source_bytes = whole(attributes, "bytes", ok, 0, max_file_number);
            record.source_modified_ms = whole(attributes, "modified", ok, -max_file_number, max_file_number);
            record.source_size = QSize(int(whole(attributes, "width", ok, 1, max_record_pixels)),
                                       int(whole(attributes, "height", ok, 1, max_record_pixels)));
            // Moves the reader past the element, which is why the attributes were taken
            // beforehand. A child element inside the path raises an XML error, caught after the
            // loop.
            record.source = xml.readElementText();
            has_source = ok && !record.source.isEmpty();
        } else if (xml.name() == QLatin1String("window")) {
            record.window = QRectF(number(attributes, "left", ok), number(attributes, "top", ok),
                                   number(attributes, "width", ok), number(attributes, "height", ok));
            record.position_mode = int(whole(attributes, "mode", ok, 0, 2));
            // Whole pixels of any window the editor shows fit an int with room to spare.
            const QRectF bounds(-max_record_pixels, -max_record_pixels, 2 * max_record_pixels, 2 * max_record_pixels);
            // A valid QRectF has a width and height above 0. Left 1000000 with width 100000 ends
            // at 1100000, past the bound of 1048576, and is refused.
            has_window = ok && record.window.isValid() && bounds.contains(record.window);
            xml.skipCurrentElement();
        } else if (const std::optional<FramingStep::Kind> kind = kind_named(xml.name())) {
            FramingStep step{*kind, 0};
            if (attributes.hasAttribute(QLatin1String("value")))
                step.value = int32_t(whole(attributes, "value", ok, INT32_MIN, INT32_MAX));
            if (!ok)
                return std::nullopt;
            record.steps.push_back(step);
            xml.skipCurrentElement();
        } else {
            // Skipping an unknown element could drop a step unnoticed and give a different
            // picture.
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    // Broken or cut-off XML ends the loop just as the closing tag does, so the error has to be
    // asked for here.
    if (xml.hasError() || !has_source || !has_window)
        return std::nullopt;
    return record;
}

QSize recorded_part_size(const FramingRecord& record)
{
    return whole_pixels(record.window).size();
}

FramedFromSource frame_from_source(const FramingRecord& record, QSize size, int64_t pixel_limit)
{
    const std::optional<FramingRecord> now = framing_record_of(record.source);
    if (!now)
        return {std::nullopt, QStringLiteral("the photo %1 is gone").arg(record.source)};
    if (now->source_bytes != record.source_bytes || now->source_modified_ms != record.source_modified_ms)
        return {std::nullopt, QStringLiteral("the photo %1 has changed since it was framed").arg(record.source)};

    QFile file(record.source);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("the photo %1 cannot be read: %2").arg(record.source, file.errorString())};
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // Comes from the file's header, before any turning, so a photo turned on its side has width
    // and height swapped against the recorded size.
    const QSize stored = reader.size();
    // Multiplied in 64 bits: 50000 x 50000 is 2500000000, more than an int holds.
    if (!stored.isValid() || int64_t(stored.width()) * stored.height() > pixel_limit)
        return {std::nullopt, QStringLiteral("the photo %1 is no picture of at most %2 pixels")
                                  .arg(record.source)
                                  .arg(pixel_limit)};
    const bool edges = std::any_of(record.steps.begin(), record.steps.end(), [](const FramingStep& step) {
        return step.kind == FramingStep::Kind::edges;
    });
    // The part shown, in the photo's own pixels (the window is in those of
    // the photo as mirrored).
    QRect part = whole_pixels(record.window);
    // QRect::right() is the last column inside. In a photo 1000 wide, a part at left 100 and 300
    // wide ends at 399 and moves to 1000 - 399 - 1 = 600, covering 600 to 899.
    if (flipped(record))
        part.moveLeft(record.source_size.width() - part.right() - 1);
    if (int64_t(part.width()) * part.height() > pixel_limit)
        return {std::nullopt, QStringLiteral("the recorded part of %1 is too large").arg(record.source)};
    const QRect photo(QPoint(0, 0), record.source_size);
    // Only the part is decoded, but for a photo turned on reading or one whose
    // edges are looked for (they depend on the pixels around it).
    const bool turned = reader.transformation() != QImageIOHandler::TransformationNone;
    // A stored size unlike the recorded one also asks for the whole photo; the size check after
    // reading then settles whether it is still the picture framed.
    const bool whole = turned || edges || stored != record.source_size;
    const QRect decoded_part = whole ? photo : part.intersected(photo);
    if (decoded_part.isEmpty())
        return {std::nullopt, QStringLiteral("the recorded part lies outside the photo %1").arg(record.source)};
    QImage decoded;
    if (!whole && reader.format() == "jpeg") {
        // At the size drawn, or more; where the part reaches past the photo
        // (a narrow photo fitted to a wide frame) at the photo's own size, so
        // the photo's edge stays a whole pixel.
        const QSize at_least = decoded_part == part ? size : decoded_part.size();
        // A handle of its own, since the reader has already used `file` for the header and may
        // still need it below.
        QFile jpeg_file(record.source);
        // A JPEG is much smaller than its pixels.
        const QByteArray bytes = jpeg_file.open(QIODevice::ReadOnly) ? jpeg_file.read(pixel_limit * 4) : QByteArray();
        JpegPart jpeg = decode_jpeg_part(bytes, record.source_size, decoded_part, at_least, pixel_limit);
        // Only a failure no other decoder could mend ends here; a JPEG meant for another decoder
        // leaves `decoded` null and goes on to QImageReader.
        if (!jpeg.picture && !jpeg.for_another_decoder)
            return {std::nullopt, QStringLiteral("the photo %1 cannot be read: %2").arg(record.source, jpeg.failure)};
        if (jpeg.picture)
            decoded = std::move(*jpeg.picture);
    }
    if (decoded.isNull()) {
        // The clip is in stored pixels. That matches the part because a turned photo is read
        // whole.
        if (!whole)
            reader.setClipRect(decoded_part);
        // A static setting of Qt's, so it holds for every QImageReader in the process.
        QImageReader::setAllocationLimit(ImageComponent::qt_allocation_limit_mb);
        if (!reader.read(&decoded))
            return {std::nullopt,
                    QStringLiteral("the photo %1 cannot be read: %2").arg(record.source, reader.errorString())};
        // Checked only for QImageReader's result; decode_jpeg_part may return the part at a
        // reduced size.
        if (decoded.size() != decoded_part.size())
            return {std::nullopt, QStringLiteral("the photo %1 is not the picture that was framed").arg(record.source)};
    }

    ImageComponent image(pixel_limit);
    if (edges) {
        // Edges are found at the photo's own resolution, as the editor finds them.
        if (ImageResult failed = image.LoadFromPicture(decoded))
            return {std::nullopt, failed->description};
        for (const FramingStep& step : record.steps)
            if (ImageResult failed = apply(image, step))
                return {std::nullopt, failed->description};
        // Takes the recorded window, not `part`: the steps have already mirrored the whole photo,
        // so the window's own coordinates fit again.
        std::optional<QImage> picture = image.GetPicture(record.window, size);
        if (!picture)
            return {std::nullopt, QStringLiteral("the recorded part of %1 cannot be framed").arg(record.source)};
        return {std::move(picture), {}};
    }
    // The mirror and the colour changes work pixel by pixel, so the part is
    // scaled to the size drawn first and changed at that size: a camera
    // photo's part is several times the pixels a frame needs.
    QImage shown;
    if (part == decoded_part) {
        shown = std::move(decoded).convertToFormat(QImage::Format_RGB32);
    } else {
        // The part reaches past the photo, and what lies outside stays white. With a photo 300
        // wide and a part at left -50, 400 wide, the photo is drawn at x = 50 with 50 white
        // columns on either side.
        shown = QImage(part.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter(&shown).drawImage(decoded_part.topLeft() - part.topLeft(), decoded);
    }
    if (shown.size() != size)
        shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (ImageResult failed = image.LoadFromPicture(std::move(shown)))
        return {std::nullopt, failed->description};
    // Any flip is replayed here on the part alone, which is why the part was first moved to its
    // unmirrored place.
    for (const FramingStep& step : record.steps)
        if (ImageResult failed = apply(image, step))
            return {std::nullopt, failed->description};
    return {image.GetPicture(), {}};
}

}  // namespace tarvelo
