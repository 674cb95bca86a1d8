/*
 * Decodes a picture file through Qt, choosing the PNG reader by the file's signature, not its
 * name.
 */
#include "imaging/picture_reader.h"

#include "model/bounded_file.h"

#include <QByteArrayView>
#include <QFile>

namespace tarvelo {

void read_png_directly(QImageReader& reader, QIODevice& device)
{
    // Peeking leaves the signature on the device, where the reader still needs it.
    if (device.peek(8) == QByteArrayView("\x89PNG\r\n\x1a\n", 8)) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
}

QImage read_picture_file(const QString& path)
{
    QFile file;
    if (open_regular_file(file, path, max_picture_file_bytes))
        return QImage();
    QImageReader reader(&file);
    read_png_directly(reader, file);
    return reader.read();
}

}  // namespace tarvelo
