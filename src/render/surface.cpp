#include "render/surface.h"

#include "model/conversions.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tarvelo {
namespace {

// The few system colours a template may name, by their index.
QColor system_colour(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);             // window background
    case 8: return palette.color(QPalette::Text);             // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);          // button face
    case 18: return palette.color(QPalette::ButtonText);
    default: return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor colour_from_value(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    if (bits & 0x80000000u)
        return system_colour(static_cast<int>(bits & 0xFFu));
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

Surface::Surface(double twips_per_pixel) : twips_per_pixel_(twips_per_pixel) {}

bool Surface::set_width_twips(float width)
{
    if (!(width >= 0 && width <= max_paper_twips))
        return false;
    width_twips_ = width;
    return true;
}

bool Surface::set_height_twips(int height)
{
    if (height < 0 || height > max_paper_twips)
        return false;
    height_twips_ = height;
    return true;
}

void Surface::clear()
{
    const int width = std::max(0, to_pixels(width_twips_));
    const int height = std::max(0, to_pixels(height_twips_));
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(colour_from_value(paper_background_colour));
}

int Surface::to_pixels(double twips) const
{
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::clamp(round_half_even(twips / twips_per_pixel_), -limit, limit));
}

bool Surface::set_line_width(int16_t width)
{
    if (width < 1)
        return false;
    line_width_ = width;
    return true;
}

bool Surface::set_fill_pattern(int16_t pattern)
{
    if (pattern < fill_solid || pattern > fill_last_hatch)
        return false;
    fill_pattern_ = pattern;
    return true;
}

}  // namespace tarvelo
