#include "render/picture_copies.h"

#include "imaging/opacity.h"
#include "render/transparent_blt.h"

#include <algorithm>

namespace tarvelo {
namespace {

QSize fitted_size(const QImage& picture, QSize size)
{
    return QSize(std::clamp(size.width(), 1, picture.width()), std::clamp(size.height(), 1, picture.height()));
}

}  // namespace

template <typename Make>
QImage PictureCopies::kept(const Key& key, Make make)
{
    // The cache key names the picture's pixels as they are now; a changed
    // picture gets another.
    if (const auto found = copies_.find(key); found != copies_.end())
        return found->second;
    QImage copy = make();
    if (bytes_ + copy.sizeInBytes() <= max_bytes) {
        bytes_ += copy.sizeInBytes();
        copies_.emplace(key, copy);
    }
    return copy;
}

QImage PictureCopies::fitted(const QImage& picture, QSize size)
{
    const QSize fitted = fitted_size(picture, size);
    if (fitted == picture.size() && picture.colorCount() == 0)
        return picture;
    // Indexed artwork is drawn and scaled from its 32-bit pixels, as every
    // other picture is.
    return kept(Key{picture.cacheKey(), std::nullopt, fitted.width(), fitted.height(), false}, [&] {
        const QImage pixels = with_32_bit_pixels(picture);
        return fitted == pixels.size() ? pixels
                                       : pixels.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

QImage PictureCopies::masked(const QImage& picture, int32_t tint, QSize size, bool hard_edge)
{
    const QSize fitted = fitted_size(picture, size);
    hard_edge = hard_edge && fitted != picture.size();
    return kept(Key{picture.cacheKey(), tint, fitted.width(), fitted.height(), hard_edge},
                [&] { return masked_picture(picture, tint, fitted, hard_edge); });
}

}  // namespace tarvelo
