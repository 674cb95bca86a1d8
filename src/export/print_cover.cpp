#include "export/print_cover.h"

#include "render/fit_to_box.h"

#include <QPainter>
#include <QPrinter>

namespace tarvelo {

PrintResult print_cover(const QImage& canvas, QPrinter& printer)
{
    if (canvas.isNull())
        return {false, QStringLiteral("The cover has not been drawn yet.")};
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, QStringLiteral("The printer \"%1\" could not be started.")
                           .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                   : printer.outputFileName())};
    // The painter's origin is the top-left corner of the drawable area.
    const QRect drawable = painter.viewport();
    const FittedBox box = fit_to_box(drawable.height(), drawable.width(), canvas.size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(box.x, box.y, box.w, box.h), canvas);
    if (!painter.end())
        return {false, QStringLiteral("The page could not be sent to the printer.")};
    return {true, {}};
}

}  // namespace tarvelo
