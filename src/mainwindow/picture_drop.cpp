/*
 * Holds the one list of picture suffixes that both the open dialog's filter and the check on
 * dropped files use, so the two accept the same names.
 */
#include "mainwindow/picture_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace tarvelo {
namespace {

const QStringList& picture_suffixes()
{
    static const QStringList suffixes{"gif", "jpg", "jpeg", "bmp", "png", "tif"};
    return suffixes;
}

}  // namespace

QString picture_file_filter()
{
    // The join puts ";*." between suffixes, giving "*.gif;*.jpg" and so on.
    return QStringLiteral("All supported Images|*.") + picture_suffixes().join(";*.");
}

std::optional<QString> dropped_picture_file(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    // Judged by the name alone, after its last dot: "cover.old.PNG" passes.
    if (!picture_suffixes().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}

}  // namespace tarvelo
