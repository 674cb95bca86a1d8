/*
 * Keeps a window's stretch factors as dynamic properties on the window itself, so any control on
 * it finds them through window(). record_form_scale writes them and form_scale reads them back;
 * the twips functions divide down to design pixels first, then multiply by the recorded factor.
 */
#include "widgets/form_scale.h"

#include "model/conversions.h"
#include "widgets/twips_geometry.h"

#include <QVariant>
#include <QWidget>

namespace tarvelo {
namespace {

const char* const rx_property = "tarvelo_scale_rx";
const char* const ry_property = "tarvelo_scale_ry";
const char* const font_property = "tarvelo_scale_font";

}  // namespace

FormScale form_scale(const QWidget& control)
{
    const QWidget* form = control.window();
    const QVariant rx = form->property(rx_property);
    // record_form_scale sets all three properties together, so testing rx alone covers the others.
    if (!rx.isValid())
        return {};
    return {rx.toDouble(), form->property(ry_property).toDouble(), form->property(font_property).toDouble()};
}

void record_form_scale(QWidget& form, const FormScale& scale)
{
    form.setProperty(rx_property, scale.rx);
    form.setProperty(ry_property, scale.ry);
    form.setProperty(font_property, scale.font);
}

int scaled_pixels(double design_pixels, double factor)
{
    return static_cast<int>(round_half_even(design_pixels * factor));
}

int design_pixels_x(const QWidget& control, double twips)
{
    return scaled_pixels(twips / window_twips_per_pixel, form_scale(control).rx);
}

int design_pixels_y(const QWidget& control, double twips)
{
    return scaled_pixels(twips / window_twips_per_pixel, form_scale(control).ry);
}

}  // namespace tarvelo
