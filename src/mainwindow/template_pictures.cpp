/*
 * Gives each row of a list a small cover as its icon without holding up the window. The thread
 * that calls start() reads the rows' file names, then a worker thread loads or draws the pictures
 * and posts each result back as a queued call, so the list itself is touched only outside the
 * worker. A key stored inside each kept PNG decides whether it is reused or drawn again. The
 * folders, title and side are set in the constructor and only read afterwards, which lets the
 * worker use them without a lock.
 */
#include "mainwindow/template_pictures.h"

#include "export/private_fonts.h"
#include "imaging/picture_reader.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/template_file.h"
#include "render/pictures.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"
#include "widgets/form_scale.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

namespace tarvelo {
namespace {

// Name of the PNG text entry that holds the key; under another name, every picture kept so far
// would count as out of date.
const char* const key_text = "Template-Picture-Key";

// A template that cannot be drawn gets a plain page with a question mark.
QImage placeholder_picture(int side)
{
    QImage picture(side * 3 / 4, side, QImage::Format_RGB32);
    picture.fill(QColor(224, 224, 224));
    QPainter painter(&picture);
    painter.setPen(QColor(150, 150, 150));
    // An outline is drawn one pixel beyond the rectangle's width and height, so without the -1 its
    // right and bottom edges would fall outside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

// Centred in a square, so the names beside portrait, landscape and square
// covers line up.
QImage in_square(const QImage& picture, int side)
{
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    const QImage fitted = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // For side 40, a 30 by 40 cover lands at x = (40 - 30) / 2 = 5, y = 0. The temporary painter
    // ends with this statement, before the square is returned.
    QPainter(&square).drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
    return square;
}

// Works on an AppState of its own, so loading a template and the store here leaves the documents
// of `shared` alone. A template that fails to load gives the placeholder, as does a drawing that
// leaves no image.
QImage draw_template_picture(const QString& template_path, const AppState& shared, const QString& edition_title,
                             int side)
{
    AppState app;
    app.program_folder = shared.program_folder;
    app.appdata_dir = shared.appdata_dir;
    app.textdata_path = shared.textdata_path;
    app.edition = shared.edition;
    if (!load_template(app.template_doc, template_path).ok)
        return in_square(placeholder_picture(side), side);
    app.paper_align = template_paper_align(app.template_doc);
    ValueCoverHost host;
    host.template_id_value = template_id(app.template_doc);
    host.hit_area_flag_is_empty = false;
    host.title = edition_title;
    host.folder = app.program_folder;
    (void)load_store(app, host.template_id_value);
    Surface surface;
    RenderContext context{app, surface, host};
    render_cover(context);
    return in_square(surface.image().isNull() ? placeholder_picture(side) : surface.image(), side);
}

// A missing file counts as 0, so its later appearance changes the key.
qint64 modified_msecs(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0;
}

}  // namespace

TemplatePictures::TemplatePictures(QListWidget& list, const AppState& app, const QString& edition_title)
    : list_(list),
      edition_title_(edition_title),
      side_(std::max(1, scaled_pixels(picture_height, std::min(form_scale(list).rx, form_scale(list).ry))))
{
    app_.program_folder = app.program_folder;
    app_.appdata_dir = app.appdata_dir;
    app_.textdata_path = app.textdata_path;
    app_.edition = app.edition;
}

TemplatePictures::~TemplatePictures()
{
    // The flag is read between drawings, so the join waits for at most the one in progress. The
    // fonts go only after the join, since the worker fills font_ids_ and draws with them.
    stopping_ = true;
    if (drawer_.joinable())
        drawer_.join();
    remove_private_fonts(font_ids_);
}

QString TemplatePictures::kept_path(const QString& file_name) const
{
    return QDir(app_.appdata_dir).filePath("templatepictures/" + file_name + ".png");
}

// With a template time of 5000, no store file and side 40 the key is "5000 0 40". The store's time
// is in every key, so saving the store outdates all kept pictures.
QString TemplatePictures::key_of(const QString& file_name) const
{
    const QString template_path = templates_folder(app_.program_folder) + QDir::separator() + file_name;
    return QStringLiteral("%1 %2 %3")
        .arg(modified_msecs(template_path))
        .arg(modified_msecs(app_.textdata_path))
        .arg(side_);
}

// Reading a kept picture is work too: the window's thread only sets the icons.
void TemplatePictures::start()
{
    list_.setIconSize(QSize(side_, side_));
    std::vector<QString> file_names;
    for (int row = 0; row < list_.count(); ++row)
        file_names.push_back(list_.item(row)->data(Qt::UserRole).toString());
    // To be started once, after the list is filled: assigning over a thread that is still joinable
    // ends the program.
    drawer_ = std::thread([this, file_names] {
        std::vector<Picture> kept;
        std::vector<Drawing> drawings;
        for (const QString& file_name : file_names) {
            // Taken before the drawing, so a template changed meanwhile no longer matches at the
            // next start.
            const QString key = key_of(file_name);
            if (QImage picture = read_kept(file_name, key); !picture.isNull())
                kept.push_back(Picture{file_name, std::move(picture)});
            else
                drawings.push_back(Drawing{file_name, key});
        }
        // The kept ones together, before anything is drawn.
        QMetaObject::invokeMethod(
            this,
            [this, kept] {
                for (const Picture& picture : kept)
                    show_picture(picture);
            },
            Qt::QueuedConnection);
        if (!drawings.empty()) {
            // The covers name the program's own faces.
            font_ids_ = add_private_fonts(app_.program_folder);
            draw_all(drawings);
        }
        // Queued behind the pictures for the same receiver, so it arrives after their icons are
        // set.
        QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
    });
}

QImage TemplatePictures::read_kept(const QString& file_name, const QString& key) const
{
    QFile kept_file(kept_path(file_name));
    if (!kept_file.open(QIODevice::ReadOnly))
        return {};
    QImageReader kept(&kept_file);
    read_png_directly(kept, kept_file);
    // The key is compared first, so an outdated picture's pixels are never decoded.
    return kept.text(key_text) == key ? kept.read() : QImage();
}

void TemplatePictures::draw_all(const std::vector<Drawing>& drawings)
{
    for (const Drawing& drawing : drawings) {
        if (stopping_)
            return;
        const QString template_path = templates_folder(app_.program_folder) + QDir::separator() + drawing.file_name;
        QImage picture = draw_template_picture(template_path, app_, edition_title_, side_);
        picture.setText(key_text, drawing.key);
        keep(drawing.file_name, picture);
        QMetaObject::invokeMethod(
            this, [this, shown = Picture{drawing.file_name, picture}] { show_picture(shown); }, Qt::QueuedConnection);
    }
}

// Kept for the next start; a workspace that cannot be written only costs the drawing again.
void TemplatePictures::keep(const QString& file_name, const QImage& picture) const
{
    QDir().mkpath(QFileInfo(kept_path(file_name)).path());
    QSaveFile file(kept_path(file_name));
    // Without the commit the save file discards what was written, so a failed write leaves the
    // earlier picture in place.
    if (file.open(QIODevice::WriteOnly) && QImageWriter(&file, "png").write(picture))
        file.commit();
}

// Looks rows up by file name, not by a remembered row number, so a list reordered or shortened
// since start() still gets the right icons.
void TemplatePictures::show_picture(const Picture& picture)
{
    for (int row = 0; row < list_.count(); ++row)
        if (list_.item(row)->data(Qt::UserRole).toString() == picture.file_name)
            list_.item(row)->setIcon(QPixmap::fromImage(picture.image));
}

}  // namespace tarvelo
