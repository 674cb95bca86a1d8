/*
 * Builds a run of images, each half the scale of the last, and picks from it by halving a scale in
 * step, so the run must have no gaps.
 */
#include "pictureeditor/screen_copies.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

void ScreenCopies::make(const ImageComponent& full, double smallest)
{
    halves_.clear();
    const ImageComponent* previous = &full;
    for (double scale = 0.5; scale >= smallest; scale /= 2) {
        const QSize size(std::max(1, static_cast<int>(std::lround(full.ImageWidth() * scale))),
                         std::max(1, static_cast<int>(std::lround(full.ImageHeight() * scale))));
        // Each from the one before: a quarter of the pixels to read each time.
        const std::optional<QImage> half = previous->GetPicture(
            QRectF(0, 0, previous->ImageWidth(), previous->ImageHeight()), size);
        ImageComponent copy;
        // Stops rather than skips: for_scale infers a copy's scale from its position alone.
        if (!half || copy.LoadFromPicture(*half))
            break;
        halves_.push_back(std::move(copy));
        // Taken anew each round, since push_back may move the elements.
        previous = &halves_.back();
    }
}

const ImageComponent& ScreenCopies::for_scale(const ImageComponent& full, double needed) const
{
    const ImageComponent* chosen = &full;
    double scale = 0.5;
    for (const ImageComponent& half : halves_) {
        // With 0.3 needed, the half is chosen and the quarter ends the search.
        if (scale < needed)
            break;
        chosen = &half;
        scale /= 2;
    }
    return *chosen;
}

std::optional<ImageComponent> ScreenCopies::take_smallest()
{
    if (halves_.empty())
        return std::nullopt;
    // Taking from the end keeps the other copies' positions, and so their scales, right.
    ImageComponent smallest = std::move(halves_.back());
    halves_.pop_back();
    return smallest;
}

}  // namespace tarvelo
