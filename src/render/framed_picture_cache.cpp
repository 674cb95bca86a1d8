/*
 * Keeps finished pictures in a short list searched from the front, where each hit or new entry is
 * placed, so the least recently used one drops off the end.
 */
#include "render/framed_picture_cache.h"

#include <QDateTime>
#include <QFileInfo>

namespace tarvelo {

const QImage& FramedPictureCache::get(const QString& key, const std::function<QImage()>& make)
{
    auto entry = entries_.begin();
    while (entry != entries_.end() && entry->key != key)
        ++entry;
    if (entry == entries_.end()) {
        entries_.push_front(Entry{key, make()});
        if (entries_.size() > max_entries)
            entries_.pop_back();
    } else {
        // Splicing relinks the node without copying its picture.
        entries_.splice(entries_.begin(), entries_, entry);
    }
    // The reference holds only until later calls push this entry out.
    return entries_.front().picture;
}

QString file_identity(const QString& path)
{
    const QFileInfo info(path);
    return path + QChar(0) + QString::number(info.size()) + QChar(0) +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace tarvelo
