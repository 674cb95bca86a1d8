/*
 * Converts between packed 32-bit colour values and QColor, taking system colours from the
 * application's current palette.
 */
#include "imaging/colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarvelo {

// An index without a case of its own gets the palette's Window colour, so no index fails.
QColor system_colour(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);             // window background
    case 8: return palette.color(QPalette::Text);             // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);          // button face
    case 16: return palette.color(QPalette::Dark);            // button shadow
    case 18: return palette.color(QPalette::ButtonText);
    default: return palette.color(QPalette::Window);
    }
}

// Red sits in the lowest byte: 33023 is 255 + 256 * 128, giving red 255, green 128, blue 0.
// 0x80000005 has the high bit set and asks for system colour 5.
QColor colour_from_value(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    if (bits & 0x80000000u)
        return system_colour(static_cast<int>(bits & 0xFFu));
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

// Alpha is dropped, and the largest result is 0xFFFFFF, so the system colour bit stays clear.
int32_t colour_value(const QColor& colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

}  // namespace tarvelo
