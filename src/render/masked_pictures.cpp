#include "render/masked_pictures.h"

#include "render/transparent_blt.h"

namespace tarvelo {

QImage MaskedPictures::get(const QImage& picture, int32_t tint)
{
    // The cache key names the picture's pixels as they are now; a changed
    // picture gets another.
    const std::pair<qint64, int32_t> key{picture.cacheKey(), tint};
    if (const auto found = copies_.find(key); found != copies_.end())
        return found->second;
    QImage masked = masked_picture(picture, tint);
    if (bytes_ + masked.sizeInBytes() <= max_bytes) {
        bytes_ += masked.sizeInBytes();
        copies_.emplace(key, masked);
    }
    return masked;
}

}  // namespace tarvelo
