// Screen adaptation: every window is laid out for 800 x 600 and stretched to
// the screen it opens on when it loads.
#include "widgets/form_controls.h"
#include "widgets/form_scale.h"
#include "widgets/form_services.h"
#include "widgets/screen_fit.h"

#include "platform/screen.h"

#include <QCheckBox>
#include <QFont>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace tarvelo {
namespace {

QPoint scaled_point(const QPoint& point, const FormScale& scale)
{
    return {scaled_pixels(point.x(), scale.rx), scaled_pixels(point.y(), scale.ry)};
}

// Edges are scaled where they are on the window rather than inside their
// frame, so controls that touch in the design still touch, none grows into
// its neighbour by a rounding, and one that fills its frame still fits in it.
QRect scaled_rect(const QRect& rect, const QPoint& parent_origin, const FormScale& scale)
{
    const QPoint origin = scaled_point(parent_origin, scale);
    const QPoint top_left = scaled_point(parent_origin + rect.topLeft(), scale) - origin;
    const QPoint bottom_right =
        scaled_point(parent_origin + rect.topLeft() + QPoint(rect.width(), rect.height()), scale) - origin;
    return {top_left, QSize(bottom_right.x() - top_left.x(), bottom_right.y() - top_left.y())};
}

QSize scaled_size(const QSize& size, const FormScale& scale)
{
    return {scaled_pixels(size.width(), scale.rx), scaled_pixels(size.height(), scale.ry)};
}

// A fixed size (as windows here have) is scaled as a whole; other limits
// are scaled where set, so the new geometry is not clamped back.
void scale_size_limits(QWidget& widget, const FormScale& scale)
{
    if (widget.minimumSize() == widget.maximumSize()) {
        widget.setFixedSize(scaled_size(widget.minimumSize(), scale));
        return;
    }
    if (!widget.minimumSize().isNull())
        widget.setMinimumSize(scaled_size(widget.minimumSize(), scale));
    if (widget.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        widget.setMaximumSize(scaled_size(widget.maximumSize(), scale));
}

// A picture on a control stays square: it grows with the smaller factor.
QSize scaled_picture(const QSize& size, const FormScale& scale)
{
    const double factor = std::min(scale.rx, scale.ry);
    return {std::max(1, scaled_pixels(size.width(), factor)), std::max(1, scaled_pixels(size.height(), factor))};
}

// Tool bar pictures and check marks grow and shrink with the
// window, so they are neither lost on a large screen nor crowded on a small one.
void scale_pictures(QWidget& control, const FormScale& scale)
{
    if (auto* bar = qobject_cast<QToolBar*>(&control)) {
        bar->setIconSize(scaled_picture(bar->iconSize(), scale));
        // Every button shows: none is put behind an overflow button.
        bar->resize(bar->size().expandedTo(bar->sizeHint()));
    } else if (qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control)) {
        const bool check = qobject_cast<QCheckBox*>(&control);
        QStyle* style = control.style();
        const QSize mark(style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                            nullptr, &control),
                         style->pixelMetric(check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight,
                                            nullptr, &control));
        const QSize scaled = scaled_picture(mark, scale);
        control.setStyleSheet(control.styleSheet() + QStringLiteral("%1::indicator { width: %2px; height: %3px; }")
                                                         .arg(check ? "QCheckBox" : "QRadioButton")
                                                         .arg(scaled.width())
                                                         .arg(scaled.height()));
    }
}

QFont scaled_font(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled_pixels(font.pixelSize(), factor)));
    return font;
}

}  // namespace

void scale_form(QWidget& form)
{
    const QSize screen = screen_size(form);
    if (screen.isEmpty())
        return;
    const QSize design = form.size();
    FormScale scale;
    scale.rx = static_cast<double>(screen.width()) / design_width;
    scale.ry = static_cast<double>(screen.height()) / design_height;
    // A window designed as large as the screen (or larger) would reach past
    // it with its frame: it is scaled to the room there is instead.
    const QSize room = room_on_screen(form);
    if (!room.isEmpty() && !design.isEmpty()) {
        scale.rx = std::min(scale.rx, static_cast<double>(room.width()) / design.width());
        scale.ry = std::min(scale.ry, static_cast<double>(room.height()) / design.height());
    }
    scale.font = scale.ry * font_reduction;

    const std::vector<QWidget*> controls = form_controls(form);
    // Taken before any is changed: a frame's font reaches the controls inside it.
    std::vector<QFont> fonts;
    std::vector<QPoint> parent_origins;
    fonts.reserve(controls.size());
    parent_origins.reserve(controls.size());
    for (const QWidget* control : controls) {
        fonts.push_back(control->font());
        parent_origins.push_back(control->parentWidget()->mapTo(&form, QPoint()));
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget& control = *controls[i];
        // The output surface: the full-size cover is the same on every screen.
        if (control.objectName() == QLatin1String("Pic"))
            continue;
        const QRect design = control.geometry();
        scale_size_limits(control, scale);
        control.setGeometry(scaled_rect(design, parent_origins[i], scale));
        control.setFont(scaled_font(fonts[i], scale.font));
        scale_pictures(control, scale);
    }

    scale_size_limits(form, scale);
    form.resize(scaled_size(design, scale));
    // A window the program never placed is left for the window system to place.
    if (form.testAttribute(Qt::WA_Moved)) {
        form.move(scaled_pixels(form.x(), scale.rx), scaled_pixels(form.y(), scale.ry));
        keep_on_screen(form);
    }
    record_form_scale(form, scale);
}

}  // namespace tarvelo
