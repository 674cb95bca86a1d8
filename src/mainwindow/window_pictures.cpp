/*
 * Reads the main window's pictures from the images folder and wraps them as icon, pointer or plain
 * image.
 */
#include "mainwindow/window_pictures.h"

#include "imaging/picture_reader.h"
#include "model/paths.h"

#include <QDir>
#include <QPixmap>

namespace tarvelo {
namespace {

QImage program_image(const QString& program_folder, const QString& name)
{
    return read_picture_file(images_folder(program_folder) + QDir::separator() + name);
}

}  // namespace

QIcon program_icon(const QString& program_folder)
{
    return QIcon(QPixmap::fromImage(program_image(program_folder, "tarvelo.png")));
}

QCursor hit_area_pointer(const QString& program_folder)
{
    const QImage pen = program_image(program_folder, "pointer.png");
    if (pen.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The hot spot counts pixels from the picture's top left corner, so a new pointer.png must
    // keep its tip at 3, 29 or clicks land beside it.
    return QCursor(QPixmap::fromImage(pen), 3, 29);  // the pen's tip
}

QImage picture_hit_area_sign(const QString& program_folder)
{
    return program_image(program_folder, "hitarea.png");
}

}  // namespace tarvelo
