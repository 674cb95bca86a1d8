#pragma once
#include <QImage>
#include <QString>

// Writes the image in the format its extension names (png, jpg, jpeg, bmp)
// through a temporary file; on failure `error` says why.
bool write_cover_file(const QImage& image, const QString& path, QString& error);
