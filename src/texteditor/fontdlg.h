#pragma once
// The font chooser of the line boxes. The editor shows its lines at a
// display scale; the dialog speaks real sizes, so the size is converted
// both ways, through the character height a font dialog works with.
#include <cstdint>

namespace tarvelo {

class LineBox;

// The character height (negative, pixels) of a font of `points` at `dpi`
// pixels per inch, and back: at 96 dpi 24 points is -32, and -32
// gives -24, the negative of 24 points.
int32_t log_font_height(double points, float dpi);
int32_t points_from_log_height(int32_t height, float dpi);

// Opens the font dialog on the box's font at its real size (display size /
// scale) and, when the user confirms, gives the box the chosen face, weight,
// italic and character set and the chosen size times scale. The box's text
// colour, underline and strikethrough stay as they are.
void choose_font(LineBox& box, double scale);

}  // namespace tarvelo
