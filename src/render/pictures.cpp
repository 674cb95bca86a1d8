#include "render/pictures.h"

#include "imaging/image_component.h"
#include "model/conversions.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/temppic.h"
#include "render/picture_database.h"
#include "render/text_objects.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace tarvelo {
namespace {

QRect box_pixels(const Surface& surface, const RenderState& state)
{
    return QRect(surface.to_pixels(state.box.left), surface.to_pixels(state.box.top),
                 surface.to_pixels(state.box.width), surface.to_pixels(state.box.height));
}

QPoint corner_pixels(const Surface& surface, const RenderState& state)
{
    return box_pixels(surface, state).topLeft();
}

QString child_text(pugi::xml_node object, const char* name)
{
    return QString::fromUtf8(object.child(name).child_value());
}

int32_t colour_of(pugi::xml_node object, const char* name)
{
    return to_int32(object.child(name).child_value()).value_or(0);
}

// The user's picture made to fill its frame: stretched when upright; turned
// otherwise, with the uncovered corners and near-key colours in the key
// colour, so the masked copy lets the cover show through them.
QImage frame_picture(ImageComponent& image, int16_t angle, const QSize& box)
{
    if (angle == 0) {
        const std::optional<QImage> picture = image.GetPicture();
        return picture ? picture->scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
    }
    (void)image.Rotate(-angle, key_colour);
    (void)image.Resize(box.width(), box.height());
    (void)image.ReplaceColour(0xFD0001, key_colour, 10);
    (void)image.ReplaceColour(0xD5211E, key_colour, 10);
    return image.GetPicture().value_or(QImage());
}

// A store value with a folder part is a path of its own; a bare name is a
// framed picture in temppic.
QString stored_picture_path(const RenderContext& context, const QString& stored)
{
    if (stored.contains('/') || stored.contains('\\'))
        return stored;
    return find_temppic_file(context.host.program_folder(), context.app.appdata_dir, stored);
}

}  // namespace

QImage load_nopic_picture(const QString& program_folder)
{
    if (!program_folder.isEmpty()) {
        const QImage installed(images_folder(program_folder) + QDir::separator() + "nopic.png");
        if (!installed.isNull())
            return installed;
    }
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(236, 236, 236));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 160, 160), 3));
    painter.drawRect(QRectF(1.5, 1.5, 157, 117));
    // A sun over two hills: the usual sign for "a picture goes here".
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 190, 190));
    painter.drawEllipse(QPointF(112, 38), 12, 12);
    painter.drawPolygon(QPolygonF({QPointF(20, 100), QPointF(62, 50), QPointF(98, 100)}));
    painter.drawPolygon(QPolygonF({QPointF(70, 100), QPointF(106, 64), QPointF(140, 100)}));
    return picture;
}

std::optional<RecordError> draw_picture(RenderContext& context)
{
    const RenderState& state = context.state;
    CoverHost& host = context.host;
    Surface& surface = context.surface;

    if (host.hit_area_flag_empty())
        host.create_picture_hit_area(state.object_num, state.box.rect());  // an existing one stays as it was

    // A version without the element gets one that shows the placeholder.
    const pugi::xml_node stored = ensure_picture(context.app.current_version, state.object_num);
    const QString name = QString::fromUtf8(stored.child_value());
    if (name == "nopic")
        return std::nullopt;

    const QString path = stored_picture_path(context, name);
    const bool placeholder = path.isEmpty() || !QFileInfo(path).isFile();
    const int16_t angle = to_int16(state.current_object.child("objdim").attribute("angel").value()).value_or(0);
    const QRect box = box_pixels(surface, state);
    const QString source = placeholder ? QStringLiteral("nopic ") + QString::number(host.nopic().cacheKey())
                                       : file_identity(path);
    const QString key = source + QChar(0) + QString::number(angle) + QChar(0) + QString::number(box.width()) + 'x' +
                        QString::number(box.height());
    const QImage& framed = context.app.framed_pictures.get(key, [&] {
        ImageComponent image;
        if (placeholder)
            (void)image.LoadFromPicture(host.nopic());
        else if (image.LoadFile(path))
            return QImage();  // unreadable: nothing to draw
        return frame_picture(image, angle, box.size());
    });
    if (framed.isNull())
        return std::nullopt;
    if (angle == 0) {
        surface.draw_picture_at(framed, box.topLeft(), 1);
    } else {
        host.set_pickoteret(framed);
        surface.draw_masked(framed, box.topLeft(), 0xFFFFFF, 1);
    }
    return std::nullopt;
}

std::optional<RecordError> draw_fixpicture(RenderContext& context)
{
    const RenderState& state = context.state;
    CoverHost& host = context.host;
    Surface& surface = context.surface;
    const QString name = child_text(state.current_object, "picname");

    ImageComponent image;
    if (name.indexOf('.', 1) > 0) {
        // Only a file of temppic: a template cannot reach elsewhere.
        const QString path = find_temppic_file(host.program_folder(), context.app.appdata_dir, name);
        if (path.isEmpty() || image.LoadFile(path))
            return std::nullopt;
    } else {
        if (load_db_image(host, context.app.database_pictures, fixpic_table, name))
            return std::nullopt;
        (void)image.LoadFromPicture(host.pickoteret());
    }

    const std::optional<QImage> picture = image.GetPicture();
    if (!picture)
        return std::nullopt;
    const int32_t colour = colour_of(state.current_object, "kotarcolor");
    if (colour == 0) {
        surface.draw_stretched(*picture, box_pixels(surface, state));
        return std::nullopt;
    }
    // Tinted with its own colour: Coll is the masthead's and goes into the version at save time.
    host.set_pickoteret(*picture);
    const QPoint corner = corner_pixels(surface, state);
    surface.draw_masked(*picture, corner, colour, surface.screen_pixel_scale());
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
    const QPoint corner = corner_pixels(surface, state);
    if (colour == 0) {
        surface.draw_picture_at(host.pickoteret(), corner, surface.screen_pixel_scale());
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
    surface.draw_masked(host.pickoteret(), corner, host.coll_colour(), surface.screen_pixel_scale());
    return std::nullopt;
}

}  // namespace tarvelo
