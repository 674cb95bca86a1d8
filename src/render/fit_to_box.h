#pragma once
// Placing the cover centred in a box with its proportions kept, as the
// preview and the output window's fitted view both do.
#include <QSizeF>

namespace tarvelo {

struct FittedBox {
    double x = 0;
    double y = 0;
    double h = 0;
    double w = 0;
};

// box_height and box_width in any unit; the result is in the same unit.
FittedBox fit_to_box(double box_height, double box_width, const QSizeF& surface_size);

}  // namespace tarvelo
