/*
 * Draws a cover snapshot onto one printer page, fitted to the drawable area. The painter is moved,
 * scaled and clipped first, because the snapshot draws in printer dots from the paper's corner and
 * knows nothing of the fit.
 */
#include "export/print_cover.h"

#include "render/fit_to_box.h"

#include <QPainter>
#include <QPrinter>

namespace tarvelo {

PrintResult print_cover(CoverSnapshot& cover, QPrinter& printer)
{
    const QSizeF paper = cover.paper_twips();
    // Checked before the printer is started; the scaling below also divides by this size.
    if (paper.width() < 1 || paper.height() < 1)
        return {false, QStringLiteral("The cover has not been drawn yet.")};
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, QStringLiteral("The printer \"%1\" could not be started.")
                           .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                   : printer.outputFileName())};
    // The painter's origin is the top-left corner of the drawable area, and
    // its units the printer's dots.
    const double dots_per_inch = printer.resolution();
    // Twips to dots: 12240 twips at 600 dots per inch are 5100 dots.
    const QSizeF cover_dots = paper * dots_per_inch / 1440;
    const QRect drawable = painter.viewport();
    const FittedBox box = fit_to_box(drawable.height(), drawable.width(), cover_dots);
    // Moved before scaling, or the box's offset would be scaled as well.
    painter.translate(box.x, box.y);
    painter.scale(box.w / cover_dots.width(), box.h / cover_dots.height());
    painter.setClipRect(QRectF(QPointF(0, 0), cover_dots));
    cover.draw_page(painter, dots_per_inch);
    if (!painter.end())
        return {false, QStringLiteral("The page could not be sent to the printer.")};
    return {true, {}};
}

}  // namespace tarvelo
