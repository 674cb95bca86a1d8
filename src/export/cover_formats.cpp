/*
 * Holds the table of cover formats, from which both the check of a path's ending and the save
 * dialog's filter are made.
 */
#include "export/cover_formats.h"

#include <QFileInfo>

namespace tarvelo {

const std::vector<CoverFormat>& cover_formats()
{
    static const std::vector<CoverFormat> formats = {
        {"JPEG", "JPEG File Interchange Format", {"jpg", "jpeg"}},
        {"BMP", "Bitmap Image", {"bmp"}},
        {"PNG", "Portable Png", {"png"}},
        {"PDF", "PDF", {"pdf"}},
    };
    return formats;
}

bool names_a_cover_format(const QString& path)
{
    // Only what follows the last dot counts: "cover.v2.JPG" gives "jpg". The table's suffixes must
    // be lower case to match, and a path without a dot matches none.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const CoverFormat& format : cover_formats())
        if (format.suffixes.contains(suffix))
            return true;
    return false;
}

QString cover_save_filter()
{
    QStringList entries;
    for (const CoverFormat& format : cover_formats()) {
        QStringList patterns;
        for (const QString& suffix : format.suffixes)
            patterns << "*." + suffix;
        const QString joined = patterns.join(';');
        entries << QStringLiteral("%1 (%2)|%2").arg(format.description, joined);
    }
    return entries.join('|');
}

}  // namespace tarvelo
