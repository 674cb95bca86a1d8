#pragma once
// Copies of the work image at a half, a quarter, ... of its size. The window
// on screen is drawn from the smallest copy that still gives it at least the
// object's pixels, so a photo of many megapixels zooms and scrolls as fast
// as a small one and looks the same at the object's size.
#include "imaging/image_component.h"

#include <optional>
#include <vector>

namespace tarvelo {

class ScreenCopies {
public:
    // Halves down to, but not below, `smallest` of the full size.
    void make(const ImageComponent& full, double smallest);
    // The image to draw from when `needed` of the full size is enough.
    const ImageComponent& for_scale(const ImageComponent& full, double needed) const;
    // The smallest copy, taken out; empty when there is none.
    std::optional<ImageComponent> take_smallest();

private:
    std::vector<ImageComponent> halves_;  // element k: 1 / 2^(k+1) of the full size
};

}  // namespace tarvelo
