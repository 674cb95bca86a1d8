#pragma once
// The main window's own pictures, installed in the program folder's images
// folder: the program's icon, the pointer over hit areas and the sign on
// picture hit areas.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace tarvelo {

QIcon program_icon(const QString& program_folder);

// A pointing hand when the picture is missing.
QCursor hit_area_pointer(const QString& program_folder);

// Null when the file is missing.
QImage picture_hit_area_sign(const QString& program_folder);

}  // namespace tarvelo
