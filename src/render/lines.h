#pragma once
// One line of text fitted into the object's box, and justified paragraphs.
#include "render/render_context.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvelo {

inline constexpr int max_fitting_attempts = 50;

struct StringStyle {
    int32_t colour = 0;
    FontDescription font;
};

// Draws `text` with its top `offset` twips below box_top, narrowing the font
// until the line fits box_width. Returns the number of fonts tried.
int draw_string(RenderContext& context, const StringStyle& style, double offset, const QString& text,
                const QString& align, double angle);

// Lays `text` out as justified lines of the box's width with the surface's
// own font; a line feed ends a paragraph.
void wrap_text(RenderContext& context, const QString& text, double left, double top, double width);

// --- The arithmetic behind them, for the tests. ---

// The fitting loop: text_width(cw) measures the line in twips with average
// character width cw (0 for the natural width).
struct FitResult {
    int attempts = 0;
    int32_t width = 0;  // cw of the font kept
    double text_width = 0;
};
FitResult fit_line(double box_width, const std::function<double(int32_t cw)>& text_width);

// Print x of a horizontal line, in the surface's own reading direction (from
// the right edge when right_to_left). Empty for an unknown alignment.
std::optional<double> aligned_print_x(const QString& align, bool right_to_left, double surface_width,
                                      double box_left, double box_width, double text_width);

// Print position of a turned line (angle != 0), from the box's centre.
QPointF turned_print_position(bool right_to_left, double surface_width, double box_left, double box_top,
                              double box_width, double box_height, double offset, double text_width,
                              double text_height, double angle);

// One paragraph line of wrap_text: its words and the gap after each word.
struct WrappedLine {
    QStringList words;
    double gap = 0;
};
std::vector<WrappedLine> wrap_lines(const QString& text, double width,
                                    const std::function<double(const QString&)>& text_width);

}  // namespace tarvelo
