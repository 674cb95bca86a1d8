#include "render/pictures.h"

#include "imaging/framing_record.h"
#include "imaging/image_component.h"
#include "imaging/opacity.h"
#include "imaging/picture_reader.h"
#include "model/conversions.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/temppic.h"
#include "render/picture_database.h"
#include "render/placeholder.h"
#include "render/text_objects.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvelo {
namespace {

// A box's picture is made whole up to this many pixels. A larger box, which
// no cover has, gets a picture of only its part on the paper: a box of any
// size could otherwise claim any amount of memory.
constexpr int64_t max_whole_box_pixels = max_cover_picture_pixels;

// Where the picture of the object's box is made and drawn, in device pixels:
// the whole box, or only its part on the paper. `box` is the whole box from
// the area's top-left corner.
struct PictureArea {
    QRect area;
    QRectF box;
    bool whole = true;
};

PictureArea picture_area(const Surface& surface, const RenderState& state)
{
    // to_pixels keeps each value within 2^30, so sums stay within 64 bits.
    const int64_t x = surface.to_pixels(state.box.left);
    const int64_t y = surface.to_pixels(state.box.top);
    const int64_t width = surface.to_pixels(state.box.width);
    const int64_t height = surface.to_pixels(state.box.height);
    if (width <= 0 || height <= 0)
        return {};  // nothing to draw in
    if (width * height <= max_whole_box_pixels)
        return {QRect(int(x), int(y), int(width), int(height)), QRectF(0, 0, double(width), double(height)), true};
    const int64_t left = std::clamp<int64_t>(x, 0, surface.to_pixels(surface.width_twips()));
    const int64_t top = std::clamp<int64_t>(y, 0, surface.to_pixels(surface.height_twips()));
    const int64_t right = std::clamp<int64_t>(x + width, left, surface.to_pixels(surface.width_twips()));
    const int64_t bottom = std::clamp<int64_t>(y + height, top, surface.to_pixels(surface.height_twips()));
    return {QRect(int(left), int(top), int(right - left), int(bottom - top)),
            QRectF(double(x - left), double(y - top), double(width), double(height)), false};
}

// The part of a picture stretched over the whole box that lies in the area.
QImage stretched_part(const QImage& picture, const PictureArea& area, bool smooth)
{
    QImage part(area.area.size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    QPainter painter(&part);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(area.box, with_32_bit_pixels(picture));
    return part;
}

// A picture drawn at its own size is placed by its corner alone, and covers
// what it covers on the screen.
QRect own_size_box(const Surface& surface, const RenderState& state, const QImage& picture)
{
    return QRect(QPoint(surface.to_pixels(state.box.left), surface.to_pixels(state.box.top)),
                 surface.shown_size(picture));
}

QString child_text(pugi::xml_node object, const char* name)
{
    return QString::fromUtf8(object.child(name).child_value());
}

int32_t colour_of(pugi::xml_node object, const char* name)
{
    return to_int32(object.child(name).child_value()).value_or(0);
}

// The pixels a framed picture is made with: the area's, or fewer on a finer
// drawing when the picture has fewer of its own. It is then drawn stretched,
// so a page embeds it at its own resolution and turning and keying it run
// on no more pixels than it has.
QSize framed_size(const Surface& surface, const PictureArea& area, QSize own)
{
    const QSize size = area.area.size();
    if (surface.screen_pixel_scale() <= 1 || !area.whole || own.isEmpty())
        return size;
    const double share =
        std::min({1.0, double(own.width()) / size.width(), double(own.height()) / size.height()});
    return QSize(std::max(1, int(std::lround(size.width() * share))),
                 std::max(1, int(std::lround(size.height() * share))));
}

// The user's picture made to fill its frame at `size` (the area's, or fewer
// pixels for a whole area): stretched when upright; turned otherwise, with
// the uncovered corners and near-key colours in the key colour, so the
// masked copy lets the cover show through them.
QImage frame_picture(ImageComponent& image, int16_t angle, const PictureArea& area, QSize size)
{
    if (angle == 0) {
        const std::optional<QImage> picture = image.GetPicture();
        if (!picture)
            return QImage();
        if (!area.whole)
            return stretched_part(*picture, area, true);
        return picture->size() == size ? *picture
                                       : picture->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    (void)image.Rotate(-angle, key_colour);
    if (area.whole) {
        (void)image.Resize(size.width(), size.height());
    } else {
        // Unsmoothed, so the uncovered corners stay exactly the key colour.
        const std::optional<QImage> turned = image.GetPicture();
        if (!turned || image.LoadFromPicture(stretched_part(*turned, area, false)))
            return QImage();
    }
    (void)image.ReplaceColour(0xFD0001, key_colour, 10);
    (void)image.ReplaceColour(0xD5211E, key_colour, 10);
    return image.GetPicture().value_or(QImage());
}

// The record of how a framed picture in temppic was framed from its photo,
// when a finer drawing can use it; why not otherwise.
struct SourceFraming {
    std::optional<FramingRecord> record;
    QString record_path;
    QString unusable;  // empty when there is nothing to say
};

SourceFraming source_framing(const Surface& surface, const QString& name, const QString& path)
{
    if (surface.screen_pixel_scale() <= 1 || !is_bare_picture_name(name))
        return {};
    SourceFraming framing{std::nullopt, framing_record_path(path), {}};
    if (!QFileInfo::exists(framing.record_path)) {
        // The picture editor writes JPEG files; other pictures in temppic
        // (bundled samples) are drawn as they are.
        if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            framing.unusable = QStringLiteral("it has no framing record");
        return framing;
    }
    framing.record = read_framing_record(framing.record_path);
    if (!framing.record) {
        framing.unusable = QStringLiteral("its framing record cannot be read");
        return framing;
    }
    const std::optional<FramingRecord> now = framing_record_of(framing.record->source);
    if (!now)
        framing.unusable = QStringLiteral("the photo %1 is gone").arg(framing.record->source);
    else if (now->source_bytes != framing.record->source_bytes ||
             now->source_modified_ms != framing.record->source_modified_ms)
        framing.unusable = QStringLiteral("the photo %1 has changed since it was framed").arg(framing.record->source);
    if (!framing.unusable.isEmpty())
        framing.record.reset();
    return framing;
}

void note_screen_picture(CoverHost& host, const QString& name, const QString& why)
{
    host.note(QStringLiteral("%1 is drawn from its framed picture: %2").arg(name, why));
}

// The placeholder to turn: drawn at the frame's size on the screen, as a
// framed picture is (finer drawings then embed and turn no more pixels than
// the screen's), or for a frame too large to be made whole, at a fixed size
// stretched over it like a picture.
QSize placeholder_size(const Surface& surface, const PictureArea& area)
{
    if (!area.whole)
        return QSize(1200, 900);
    const double scale = std::max(1.0, surface.screen_pixel_scale());
    return QSize(std::max(1, int(std::lround(area.area.width() / scale))),
                 std::max(1, int(std::lround(area.area.height() / scale))));
}

// A store value with a folder part is a path of its own, relative ones from
// the program folder (the drawing must not depend on where the program was
// started); a bare name is a framed picture in temppic.
QString stored_picture_path(const RenderContext& context, const QString& stored)
{
    const QString program_folder = context.host.program_folder();
    if (!stored.contains('/') && !stored.contains('\\'))
        return find_temppic_file(program_folder, context.app.appdata_dir, stored);
    QString path = stored;
    path.replace('\\', '/');
    return QDir::cleanPath(program_folder.isEmpty() ? path : QDir(program_folder).filePath(path));
}

}  // namespace

std::optional<RecordError> draw_picture(RenderContext& context)
{
    const RenderState& state = context.state;
    CoverHost& host = context.host;
    Surface& surface = context.surface;

    if (host.hit_area_flag_empty())
        host.create_picture_hit_area(state.object_num, state.box.rect());  // an existing one stays as it was

    // A version without the element gets one that shows the placeholder.
    std::optional<VersionContent> made;
    const pugi::xml_node stored = version_content(context, made).ensure_picture(state.object_num);
    const QString name = QString::fromUtf8(stored.child_value());
    if (name == "nopic")
        return std::nullopt;

    const QString path = stored_picture_path(context, name);
    const bool placeholder = path.isEmpty() || !QFileInfo(path).isFile();
    const int16_t angle = to_int16(state.current_object.child("objdim").attribute("angel").value()).value_or(0);
    const PictureArea area = picture_area(surface, state);
    if (area.area.isEmpty())
        return std::nullopt;
    const QRect& box = area.area;
    if (placeholder && angle == 0) {
        // As shapes, so it is sharp at any resolution and stays small in a PDF.
        surface.draw_placeholder(area.box.translated(box.topLeft()), box);
        return std::nullopt;
    }
    const SourceFraming framing = placeholder ? SourceFraming{} : source_framing(surface, name, path);
    if (!framing.unusable.isEmpty())
        note_screen_picture(host, name, framing.unusable);
    QString source = placeholder ? QStringLiteral("nopic") : file_identity(path);
    if (framing.record)
        source += QStringLiteral(" from ") + file_identity(framing.record_path) + ' ' +
                  file_identity(framing.record->source);
    QString key = source + QChar(0) + QString::number(angle) + QChar(0) + QString::number(box.width()) + 'x' +
                  QString::number(box.height());
    if (!area.whole)
        key += QStringLiteral(" part %1 %2 %3 %4")
                   .arg(area.box.x())
                   .arg(area.box.y())
                   .arg(area.box.width())
                   .arg(area.box.height());
    const QImage& framed = context.app.framed_pictures.get(key, [&] {
        ImageComponent image(max_cover_picture_pixels);
        if (framing.record && area.whole) {
            const QSize size = framed_size(surface, area, recorded_part_size(*framing.record));
            FramedFromSource from = frame_from_source(*framing.record, size, max_cover_picture_pixels);
            // Upright, it is framed already, at its size.
            if (from.picture && angle == 0)
                return std::move(*from.picture);
            if (from.picture && !image.LoadFromPicture(std::move(*from.picture)))
                return frame_picture(image, angle, area, size);
            note_screen_picture(host, name, from.failure);
        }
        // A file that is not a picture (or one too large) is shown as a missing one.
        if (placeholder || image.LoadFile(path))
            (void)image.LoadFromPicture(placeholder_picture(placeholder_size(surface, area)));
        const QSize own(image.ImageWidth(), image.ImageHeight());
        return frame_picture(image, angle, area, framed_size(surface, area, own));
    });
    if (framed.isNull())
        return std::nullopt;
    if (angle == 0) {
        surface.draw_stretched(framed, box);
    } else {
        host.set_pickoteret(framed);
        surface.draw_masked(framed, box, 0xFFFFFF);
    }
    return std::nullopt;
}

std::optional<RecordError> draw_fixpicture(RenderContext& context)
{
    const RenderState& state = context.state;
    CoverHost& host = context.host;
    Surface& surface = context.surface;
    const QString name = child_text(state.current_object, "picname");

    // Pictures come out of the image component opaque, so loading one into it
    // and taking it out again would only copy it.
    QImage picture;
    if (name.indexOf('.', 1) > 0) {
        // Only a file of temppic: a template cannot reach elsewhere.
        const QString path = find_temppic_file(host.program_folder(), context.app.appdata_dir, name);
        if (path.isEmpty())
            return std::nullopt;
        // Decoded once for all the objects that show it.
        picture = context.app.framed_pictures.get(QStringLiteral("fixed ") + file_identity(path), [&] {
            ImageComponent image(max_cover_picture_pixels);
            return image.LoadFile(path) ? QImage() : image.GetPicture().value_or(QImage());
        });
    } else {
        if (load_db_image(host, context.app.database_pictures, fixpic_table, name))
            return std::nullopt;
        picture = host.pickoteret();
    }
    if (picture.isNull())
        return std::nullopt;

    const int32_t colour = colour_of(state.current_object, "kotarcolor");
    if (colour == 0) {
        const PictureArea area = picture_area(surface, state);
        if (area.whole)
            surface.draw_stretched(picture, area.area);
        else if (!area.area.isEmpty())
            surface.draw_stretched(stretched_part(picture, area, true), area.area);
        return std::nullopt;
    }
    // Tinted with its own colour: Coll is the masthead's and goes into the version at save time.
    host.set_pickoteret(picture);
    surface.draw_masked(picture, own_size_box(surface, state, picture), colour);
    return std::nullopt;
}

std::optional<RecordError> draw_koteret(RenderContext& context)
{
    const RenderState& state = context.state;
    CoverHost& host = context.host;
    Surface& surface = context.surface;
    const pugi::xml_node object = state.current_object;

    const bool has_text_lines = static_cast<bool>(object.child("shura"));
    host.set_kotxt_tag(QString::number(state.object_num));
    if (load_db_image(host, context.app.database_pictures, logobank_table, child_text(object, "picname")))
        return RecordError{QString::fromLatin1(no_record_data)};
    host.set_kotxt_visible(has_text_lines);
    if (host.kotxt_ticked())
        return draw_text(context, -1);

    const int32_t colour = colour_of(object, "kotarcolor");
    const QImage logo = host.pickoteret();
    const QRect box = own_size_box(surface, state, logo);
    if (colour == 0) {
        surface.draw_stretched(logo, box);
        return std::nullopt;
    }
    if (to_bool(object.child("showbutton").child_value()).value_or(false)) {
        host.set_coll_visible(true);
        // With unsaved edits Coll holds the user's choice, which may not be stored yet.
        if (host.edited_mark_empty()) {
            const pugi::xml_node chosen = ensure_cotarcolor(context.app.current_version, state.object_num, colour);
            if (const std::optional<int32_t> value = to_int32(chosen.child_value()))
                host.set_coll_colour(*value);
        }
    } else {
        host.set_coll_colour(colour);
    }
    surface.draw_masked(logo, box, host.coll_colour());
    return std::nullopt;
}

}  // namespace tarvelo
