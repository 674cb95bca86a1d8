#pragma once
// The masked copies of pictures drawn smoothly (enlarged, or onto a page):
// made once per picture and tint, so a page that shows one picture many
// times (a thousand turned frames of one photo) holds one picture, which a
// PDF file then embeds once.
#include <QImage>
#include <cstdint>
#include <map>
#include <utility>

namespace tarvelo {

class MaskedPictures {
public:
    // Beyond this many bytes of copies, further ones are made per call.
    static constexpr qsizetype max_bytes = 128 << 20;

    QImage get(const QImage& picture, int32_t tint);

private:
    std::map<std::pair<qint64, int32_t>, QImage> copies_;
    qsizetype bytes_ = 0;
};

}  // namespace tarvelo
