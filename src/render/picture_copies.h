#pragma once
// The copies a picture is drawn with when it is not copied pixel for pixel:
// scaled down to the pixels it covers, masked (see-through key, tinted), or
// both. Made once per picture, tint and size, so the screen scales finer
// artwork down once, and a page that shows one picture many times (a
// thousand turned frames of one photo) holds one picture, which a PDF file
// then embeds once.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace tarvelo {

class PictureCopies {
public:
    // Beyond this many bytes of copies, further ones are made per call.
    static constexpr qsizetype max_bytes = 128 << 20;

    // The picture with no more pixels than `size` on either side: scaled
    // down smoothly (each pixel the mean of those it covers) where it has
    // more, else the picture itself.
    QImage fitted(const QImage& picture, QSize size);
    // The masked copy of the picture (transparent_blt.h), fitted; scaled
    // down, with a hard edge if asked.
    QImage masked(const QImage& picture, int32_t tint, QSize size, bool hard_edge);

private:
    // Picture, tint (none: not masked), width, height, hard edge.
    using Key = std::tuple<qint64, std::optional<int32_t>, int, int, bool>;
    template <typename Make>
    QImage kept(const Key& key, Make make);

    std::map<Key, QImage> copies_;
    qsizetype bytes_ = 0;
};

}  // namespace tarvelo
