#pragma once
// Framing a picture (decoding, turning, resizing, replacing colours) costs
// far more than copying the result, and a cover is redrawn after every edit
// with the same pictures in the same frames. The finished pictures are kept
// here, keyed by what they are made from.
#include <QImage>
#include <QString>
#include <functional>
#include <list>

namespace tarvelo {

class FramedPictureCache {
public:
    static constexpr int max_entries = 8;

    // The picture kept under `key`, made by `make` when there is none.
    const QImage& get(const QString& key, const std::function<QImage()>& make);

private:
    struct Entry {
        QString key;
        QImage picture;
    };
    std::list<Entry> entries_;  // most recently used first
};

// The part of a key that names a picture file as it is now on disk, so an
// edited or replaced file is framed again.
QString file_identity(const QString& path);

}  // namespace tarvelo
