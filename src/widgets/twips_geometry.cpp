/*
 * Converts design twips to whole pixels and back; a rectangle's position and size are each rounded
 * on their own.
 */
#include "widgets/twips_geometry.h"

#include "model/conversions.h"

namespace tarvelo {

int pixels(double twips)
{
    return static_cast<int>(round_half_even(twips / window_twips_per_pixel));
}

double twips(int pixels)
{
    return pixels * window_twips_per_pixel;
}

QRect twips_rect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

}  // namespace tarvelo
