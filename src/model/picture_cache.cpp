/*
 * Keeps pictures in a list ordered by use: a hit moves to the front and the limits drop entries
 * from the back.
 */
#include "model/picture_cache.h"

#include <QDateTime>
#include <QFileInfo>

namespace tarvelo {

const QImage* PictureCache::find(const QString& key)
{
    auto entry = entries_.begin();
    while (entry != entries_.end() && entry->key != key)
        ++entry;
    if (entry == entries_.end())
        return nullptr;
    // splice relinks the entry without copying it, so pointers to the picture stay good until a
    // put drops it.
    entries_.splice(entries_.begin(), entries_, entry);
    return &entries_.front().picture;
}

const QImage& PictureCache::put(const QString& key, QImage picture)
{
    bytes_ += picture.sizeInBytes();
    entries_.push_front(Entry{key, std::move(picture)});
    // With room for three entries, a fourth put drops the least recently used.
    while (entries_.size() > 1 && (static_cast<int>(entries_.size()) > max_entries_ || bytes_ > max_bytes_)) {
        bytes_ -= entries_.back().picture.sizeInBytes();
        entries_.pop_back();
    }
    return entries_.front().picture;
}

const QImage& PictureCache::get(const QString& key, const std::function<QImage()>& make)
{
    if (const QImage* kept = find(key))
        return *kept;
    return put(key, make());
}

QString file_identity(const QString& path)
{
    const QFileInfo info(path);
    // A NUL cannot occur in a path, so the three parts cannot run together.
    return path + QChar(0) + QString::number(info.size()) + QChar(0) +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace tarvelo
