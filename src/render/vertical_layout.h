#pragma once
// Where the lines of a text object go down the box: each line's top is the
// one before plus the spacing times the size of the line before, rounded.
#include <cstdint>

namespace tarvelo {

class VerticalLayout {
public:
    static constexpr double default_spacing = 20;  // twips per point

    // A spacing of 0 (or none given) means the default.
    VerticalLayout(double text_top, double spacing);

    // The top offset of the next line of `size` points, below box_top.
    double next_line_top(double size);

private:
    double top_offset_;
    double spacing_;
    int16_t line_advance_ = 0;
};

}  // namespace tarvelo
