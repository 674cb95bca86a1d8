#pragma once
// The file formats a cover is saved in, by the output window and by
// tarvelo-render alike; what the program's descriptions name comes from here.
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvelo {

struct CoverFormat {
    QString name;         // as the descriptions name it: "JPEG"
    QString description;  // as the save dialog shows it
    QStringList suffixes; // the first is the one files get
};

const std::vector<CoverFormat>& cover_formats();

// A path ending in one of their suffixes, letter case ignored.
bool names_a_cover_format(const QString& path);

// The save dialog's filter: "description (*.a;*.b)|*.a;*.b", one a format.
QString cover_save_filter();

}  // namespace tarvelo
