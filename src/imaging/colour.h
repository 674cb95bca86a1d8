#pragma once
// Colour values as files and settings write them: red + 256 * green +
// 65536 * blue, or, with the high bit set, the system colour whose index is
// in the low byte.
#include <QColor>
#include <cstdint>

namespace tarvelo {

// The few system colours a template may name, by their index.
QColor system_colour(int index);
QColor colour_from_value(int32_t value);
// The value of a plain colour (never a system colour).
int32_t colour_value(const QColor& colour);

}  // namespace tarvelo
