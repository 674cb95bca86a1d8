#pragma once
// Reading pictures with Qt's image readers. Qt offers a picture to every image
// plugin, loading them all (some 20 ms at start), before its own PNG reader
// may take it; none of those plugins reads PNG, so a PNG goes straight to
// that reader here, whatever its file is named, as Qt ends up doing.
#include <QImage>
#include <QImageReader>
#include <QString>

class QIODevice;

namespace tarvelo {

// Sets up `reader`, which reads `device`, for the PNG on it, if it holds one.
void read_png_directly(QImageReader& reader, QIODevice& device);

// The picture of the file as QImage(path) decodes it; null when it cannot.
QImage read_picture_file(const QString& path);

}  // namespace tarvelo
