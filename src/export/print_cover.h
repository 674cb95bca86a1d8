#pragma once
// Printing the cover canvas on one page.
#include <QImage>
#include <QString>

class QPrinter;

namespace tarvelo {

struct PrintResult {
    bool ok = false;
    QString error;  // why nothing was printed
};

// As large as the printer's drawable area allows, proportions kept, centred.
PrintResult print_cover(const QImage& canvas, QPrinter& printer);

}  // namespace tarvelo
