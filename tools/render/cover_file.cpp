/*
 * Turns the path's extension into a Qt image format and writes the image through a QSaveFile,
 * refusing an unsupported format or a null image before the file is opened.
 */
#include "cover_file.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

bool write_cover_file(const QImage& image, const QString& path, QString& error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // `Cover.JPG` gives "jpg" and then "jpeg", one name for both spellings.
    const QByteArray format = suffix == "jpg" || suffix == "jpeg" ? "jpeg" : suffix.toLatin1();
    if (format != "png" && format != "jpeg" && format != "bmp") {
        error = QStringLiteral("unsupported output format \"%1\" (use .png, .jpg or .bmp)").arg(suffix);
        return false;
    }
    if (image.isNull()) {
        error = QStringLiteral("the cover has no size");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        error = writer.errorString();
        return false;
    }
    // Returning before this point discards the temporary file and keeps an existing cover.
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
