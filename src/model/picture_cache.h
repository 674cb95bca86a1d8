#pragma once
// Decoding and framing pictures costs far more than copying them, and a cover
// is redrawn after every edit with the same pictures. Finished pictures are
// kept here, a few at a time and up to a number of bytes, under keys naming
// everything they are made from.
#include <QImage>
#include <QString>
#include <functional>
#include <list>

namespace tarvelo {

class PictureCache {
public:
    static constexpr qsizetype default_max_bytes = 128 << 20;

    // The newest picture is kept even when it alone is larger than max_bytes.
    explicit PictureCache(int max_entries, qsizetype max_bytes = default_max_bytes)
        : max_entries_(max_entries), max_bytes_(max_bytes)
    {
    }

    // The picture kept under `key`, or nullptr.
    const QImage* find(const QString& key);
    const QImage& put(const QString& key, QImage picture);
    // The picture kept under `key`, made by `make` when there is none.
    const QImage& get(const QString& key, const std::function<QImage()>& make);

private:
    struct Entry {
        QString key;
        QImage picture;
    };
    int max_entries_;
    qsizetype max_bytes_;
    qsizetype bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
};

// The part of a key that names a file as it is now on disk, so an edited or
// replaced file is read again.
QString file_identity(const QString& path);

}  // namespace tarvelo
