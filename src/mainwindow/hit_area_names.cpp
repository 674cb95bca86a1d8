/*
 * Makes the name a screen reader speaks for a hit area, read from the given version on each call:
 * the words of a headline, or the number and file name of a picture frame.
 */
#include "mainwindow/hit_area_names.h"

#include "mainwindow/hit_area.h"
#include "model/document_store.h"

#include <QFileInfo>
#include <QStringList>

namespace tarvelo {
namespace {

QString headline_words(pugi::xml_node version, int num)
{
    QStringList words;
    for (const pugi::xpath_node& line : select_text_lines(version, num))
        words << QString::fromUtf8(line.node().child_value()).simplified();
    // Blank lines would leave double spaces: "Big", "" and "Sale" become "Big Sale".
    words.removeAll(QString());
    return words.join(' ');
}

}  // namespace

QString hit_area_name(const HitArea& area, pugi::xml_node version, const QString& headline_pattern,
                      const QString& frame_patterns)
{
    const QString number = QString::number(area.index);
    if (area.kind == HitAreaKind::text) {
        const QString words = headline_words(version, area.index);
        // A headline with no words yet is told from the others by its number.
        return headline_pattern.arg(words.isEmpty() ? number : words);
    }
    const QStringList patterns = frame_patterns.split('|');
    const QString picture = QString::fromUtf8(select_picture(version, area.index).child_value()).trimmed();
    // A pattern without a "|" has no second part, so the first one serves for empty frames too.
    if (picture.isEmpty() || picture == QLatin1String("nopic"))
        return patterns.value(1, patterns.value(0)).arg(number);
    // Both values go in with one call, so a "%1" inside a file name is left as it is.
    return patterns.value(0).arg(number, QFileInfo(picture).fileName());
}

}  // namespace tarvelo
