/*
 * Carries a line box's font into the font dialog and the confirmed choice back. Sizes pass through
 * a whole pixel height at the window's dpi in both directions, so the dialog starts from, and the
 * box receives, whole points before scaling.
 */
#include "texteditor/fontdlg.h"

#include "model/conversions.h"
#include "platform/dialogs.h"
#include "texteditor/line_box.h"


namespace tarvelo {
namespace {

// The ratio is single precision in both directions, as the dialog's own is.
float pixels_per_point(float dpi)
{
    return dpi / 72.0f;
}

float window_dpi(const LineBox& box)
{
    return static_cast<float>(box.window()->logicalDpiY());
}

}  // namespace

int32_t log_font_height(double points, float dpi)
{
    return -static_cast<int32_t>(round_half_even(pixels_per_point(dpi) * points));
}

int32_t points_from_log_height(int32_t height, float dpi)
{
    return static_cast<int32_t>(round_half_even(height / pixels_per_point(dpi)));
}

void choose_font(LineBox& box, double scale)
{
    const QFont& font = box.font();
    // Display size 18 at scale 0.75 is 24 real points; at 96 dpi that is height -32, which
    // converts to -24, and the minus sign below restores 24.
    const double real_points = round_half_even(font.pointSizeF() / scale);
    const int32_t height = log_font_height(real_points, window_dpi(box));

    FontDescription initial;
    initial.face = font.family();
    initial.size_points = -points_from_log_height(height, window_dpi(box));
    initial.weight = box.bold() ? 700 : 400;
    initial.italic = font.italic();
    initial.charset = box.charset();
    const std::optional<FontDescription> chosen = dialogs().font(&box, initial);
    if (!chosen)
        return;

    // Must come before set_weight: setting bold forces a standard weight, which the exact one then
    // replaces.
    box.set_bold(chosen->weight > 400);
    box.set_face(chosen->face);
    const float dpi = window_dpi(box);
    const int32_t q = points_from_log_height(log_font_height(chosen->size_points, dpi), dpi);
    // q is negative for a real size, hence -q.
    box.set_size(scale * -q);
    box.set_italic(chosen->italic);
    box.set_weight(chosen->weight);
    box.set_charset(chosen->charset);
}

}  // namespace tarvelo
