#include "pictureeditor/scroll_limits.h"

#include <algorithm>

namespace tarvelo {

void set_scroll_limits(QScrollBar& bar, int minimum, int maximum)
{
    const bool reversed = minimum > maximum;
    bar.setInvertedAppearance(reversed);
    // A scroll bar's wheel and page keys run against its values by default.
    bar.setInvertedControls(!reversed);
    bar.setRange(std::min(minimum, maximum), std::max(minimum, maximum));
}

void set_scroll_maximum(QScrollBar& bar, int maximum)
{
    set_scroll_limits(bar, scroll_minimum(bar), maximum);
}

int scroll_minimum(const QScrollBar& bar)
{
    return bar.invertedAppearance() ? bar.maximum() : bar.minimum();
}

int scroll_maximum(const QScrollBar& bar)
{
    return bar.invertedAppearance() ? bar.minimum() : bar.maximum();
}

}  // namespace tarvelo
