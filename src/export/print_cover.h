#pragma once
// Printing the cover on one page, drawn again at the printer's resolution.
#include "export/cover_snapshot.h"

#include <QString>

class QPrinter;

namespace tarvelo {

struct PrintResult {
    bool ok = false;
    QString error;  // why nothing was printed
};

// As large as the printer's drawable area allows, proportions kept, centred.
PrintResult print_cover(CoverSnapshot& cover, QPrinter& printer);

}  // namespace tarvelo
