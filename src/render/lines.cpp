/*
 * Places text on a surface in two ways: one line narrowed until it fits a box, and paragraphs
 * justified over several lines. The arithmetic sits in functions that take the measuring of text
 * as a callback, so they need no surface; draw_string and wrap_text supply that callback, then set
 * the surface's current position and print. Positions are in twips and, on a right-to-left
 * surface, are counted from its right edge.
 */
#include "render/lines.h"

#include "model/conversions.h"
#include "render/gdi_font.h"

#include <cmath>
#include <optional>

namespace tarvelo {
namespace {

// The first narrowing step assumes this average width, whatever the face.
constexpr int16_t first_base_width = 200;

// Spaces only, as the paragraph text is split at spaces.
QString trim_spaces(const QString& text)
{
    // Text of nothing but spaces leaves first equal to last and gives an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

}  // namespace

// Scales cw by box width over measured width until the line fits. With a box of 100 and a natural
// width of 250, the second try is 200 * 100 / 250 = 80; if that measures 125, the third is 80 *
// 100 / 125 = 64. The result describes the last width measured, which may still be too wide when
// the attempts run out or the next width cannot be rounded.
FitResult fit_line(double box_width, const std::function<double(int32_t cw)>& text_width)
{
    FitResult result;
    int32_t cw = 0;
    for (int attempt = 1; attempt <= max_fitting_attempts; ++attempt) {
        result = FitResult{attempt, cw, text_width(cw)};
        if (result.text_width <= box_width || attempt == max_fitting_attempts)
            break;
        const int16_t base = attempt == 1 ? first_base_width : static_cast<int16_t>(cw);
        const std::optional<int32_t> next = round_to_int32(base * box_width / result.text_width);
        if (!next)
            break;
        // Rounding can give the same cw again (80 * 100 / 100.4 rounds to 80), which would measure
        // the same width until the attempts ran out, so it goes down by at least one.
        cw = *next == base ? *next - 1 : *next;
    }
    return result;
}

// With a surface of 1000, a box at 100 of width 300 and a text of 200, "left" gives 100, or 1000 -
// 100 - 200 = 700 counted from the right edge. Both put the text's left end at 100.
std::optional<double> aligned_print_x(const QString& align, bool right_to_left, double surface_width,
                                      double box_left, double box_width, double text_width)
{
    const double W = surface_width;
    if (align == u"right")
        return right_to_left ? W - box_left - box_width : box_left + box_width - text_width;
    if (align == u"left")
        return right_to_left ? W - box_left - text_width : box_left;
    if (align == u"center")
        return right_to_left ? W - box_left - box_width + (box_width - text_width) / 2
                             : box_left + (box_width - text_width) / 2;
    return std::nullopt;
}

// Half the text's width and height are turned by the angle and set against the box's centre. For a
// box at 100, 0 of 300 by 100, offset 10, a text of 200 by 40 and 90 degrees, below_centre is 40,
// x is 250 + 20 - 40 = 230 and y is 10 + 100 + 40 = 150.
QPointF turned_print_position(bool right_to_left, double surface_width, double box_left, double box_top,
                              double box_width, double box_height, double offset, double text_width,
                              double text_height, double angle)
{
    constexpr double pi = 3.14159265358979;
    const double theta = angle * 2 * pi / 360;
    const double hw = static_cast<float>(text_width / 2);
    const double hh = static_cast<float>(text_height / 2);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double below_centre = box_height / 2 - offset;

    const double x0 = box_left + box_width / 2 - (hw * c - hh * s) - s * below_centre;
    // Counted from the right edge, the position is that of the text's other end, hence the text
    // width taken off.
    const double x = right_to_left ? surface_width - x0 - text_width : x0;
    const double y = box_top + offset + (hw * s + hh * c) + round_half_even(below_centre * (1 - c));
    return QPointF(x, y);
}

int draw_string(RenderContext& context, const StringStyle& style, double offset, const QString& text,
                const QString& align, double angle)
{
    Surface& surface = context.surface;
    const RenderState& state = context.state;
    const auto [box_left, box_top, box_width, box_height] = state.box;

    surface.text_colour = style.colour;
    const std::optional<int32_t> height = surface.font_height(style.font.size_points);
    // The font takes its angle in tenths of a degree: 45 becomes 450.
    const std::optional<int32_t> escapement = round_to_int32(10 * angle);
    if (!height || !escapement)
        return 0;
    const GdiFontSpec spec{*height, 0, *escapement, style.font.weight, style.font.italic, style.font.charset,
                           style.font.face};

    // Each attempt's font replaces the one before. Widths are a linear scale
    // of the natural face, so the text is shaped once and scaled per attempt.
    const GdiFont natural(spec);
    const double natural_width = surface.text_width(text, natural);
    std::optional<GdiFont> font;
    // The callback runs at least once and fit_line returns the last width it asked for, so
    // afterwards `font` is set and is the font that `fit` describes.
    const FitResult fit = fit_line(box_width, [&](int32_t cw) {
        font.emplace(natural.with_width(cw));
        return natural_width * font->x_scale();
    });

    if (angle != 0) {
        const QPointF position =
            turned_print_position(surface.right_to_left, surface.width_twips(), box_left, box_top, box_width,
                                  box_height, offset, fit.text_width, surface.text_height(*font), angle);
        surface.current_x = position.x();
        surface.current_y = position.y();
    } else {
        // An unknown alignment leaves current_x where it was.
        if (auto x = aligned_print_x(align, surface.right_to_left, surface.width_twips(), box_left, box_width,
                                     fit.text_width))
            surface.current_x = *x;
        surface.current_y = box_top + offset;
    }
    surface.print(text, *font);
    return fit.attempts;
}

// Fills lines greedily, with `cur` always ending in words[i]. "aa bb", a line feed and "cc" become
// the words "aa", "bb~" and "cc"; the tilde closes the first paragraph after "bb", and "cc" closes
// the second as the last word. A word wider than the line still gets a line to itself, so the loop
// always moves on.
std::vector<WrappedLine> wrap_lines(const QString& text, double width,
                                    const std::function<double(const QString&)>& text_width)
{
    QString s = text;
    s.replace(u'\n', QStringLiteral("~ "));
    // Empty text still gives one empty word, and so one line. Two spaces in a row leave an empty
    // word between them, which takes a gap of its own.
    const QStringList words = trim_spaces(s).split(u' ');

    std::vector<WrappedLine> lines;
    bool new_line = true;
    QString cur;
    QString candidate;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (new_line) {
            cur = words[i];
            new_line = false;
        }
        const bool par_end = cur.endsWith(u'~') || i == words.size() - 1;
        if (par_end)
            cur.remove(u'~');
        else
            candidate = cur + u' ' + words[i + 1];
        if (!par_end && text_width(candidate) <= width) {
            cur = candidate;
            continue;
        }

        new_line = true;
        WrappedLine line{cur.split(u' '), 0};
        if (par_end) {
            // The last line of a paragraph keeps plain word spacing.
            line.gap = round_to_int16(text_width(QStringLiteral(" "))).value_or(0);
        } else {
            // The room left by the words alone is shared among the gaps and rounded down, so the
            // line does not pass the margin: three words that leave 155 get 77 each. When no
            // 16-bit gap can be had, the layout ends with the lines made so far.
            const std::optional<int16_t> gap = round_to_int16(width - text_width(line.words.join(QString())));
            if (!gap)
                break;
            line.gap = *gap;
            if (line.words.size() > 1)
                line.gap = std::floor(line.gap / double(line.words.size() - 1));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void wrap_text(RenderContext& context, const QString& text, double left, double top, double width)
{
    Surface& surface = context.surface;
    const std::optional<GdiFont> own_font = surface.own_font();
    if (!own_font)
        return;
    const GdiFont& font = *own_font;
    const double line_pitch = surface.text_height(font);
    const std::vector<WrappedLine> lines =
        wrap_lines(text, width, [&](const QString& piece) { return surface.text_width(piece, font); });

    // From the right edge, a box at 100 of width 600 on a surface of 1000 starts at 300.
    const double line_start = surface.right_to_left ? surface.width_twips() - left - width : left;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        double x = line_start;
        for (const QString& word : lines[n].words) {
            surface.current_x = x;
            surface.current_y = top + line_pitch * double(n);
            surface.print(word, font);
            x += surface.text_width(word, font) + lines[n].gap;
        }
    }
}

}  // namespace tarvelo
