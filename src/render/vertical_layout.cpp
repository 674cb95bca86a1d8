#include "render/vertical_layout.h"

#include "model/conversions.h"

namespace tarvelo {

VerticalLayout::VerticalLayout(double text_top, double spacing)
    : top_offset_(text_top), spacing_(spacing == 0 ? default_spacing : spacing)
{
}

double VerticalLayout::next_line_top(double size)
{
    top_offset_ += line_advance_;
    const double top = top_offset_;
    // An advance beyond 16 bits keeps the one before, as a failed conversion does.
    if (auto advance = round_to_int16(spacing_ * size))
        line_advance_ = *advance;
    return top;
}

}  // namespace tarvelo
