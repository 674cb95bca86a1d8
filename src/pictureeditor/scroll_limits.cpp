/*
 * Records on the bar itself, in a dynamic property, whether its range is held negated. Every read
 * and write here passes through qt_value(), which looks at that property, so it must be set before
 * the new range and value.
 */
#include "pictureeditor/scroll_limits.h"

#include <QSignalBlocker>
#include <algorithm>

namespace tarvelo {
namespace {

bool is_reversed(const QScrollBar& bar)
{
    return bar.property("reversed_range").toBool();
}

}  // namespace

int qt_value(const QScrollBar& bar, int value)
{
    return is_reversed(bar) ? -value : value;
}

void set_scroll_limits(QScrollBar& bar, int minimum, int maximum)
{
    const int before = scroll_value(bar);
    {
        // Quiet until property, range and value agree: a listener called in between would read a
        // value of the wrong sign.
        const QSignalBlocker quiet(&bar);
        const bool reversed = minimum > maximum;
        bar.setProperty("reversed_range", reversed);
        // 10 down to 2 is held as -10 to -2, and 7 as -7.
        bar.setRange(reversed ? -minimum : minimum, reversed ? -maximum : maximum);
        bar.setValue(qt_value(bar, before));
    }
    if (scroll_value(bar) != before)
        emit bar.valueChanged(bar.value());
}

void set_scroll_maximum(QScrollBar& bar, int maximum)
{
    set_scroll_limits(bar, scroll_minimum(bar), maximum);
}

int scroll_minimum(const QScrollBar& bar)
{
    return qt_value(bar, bar.minimum());
}

int scroll_maximum(const QScrollBar& bar)
{
    return qt_value(bar, bar.maximum());
}

int scroll_value(const QScrollBar& bar)
{
    return qt_value(bar, bar.value());
}

void set_scroll_value(QScrollBar& bar, int value)
{
    bar.setValue(qt_value(bar, value));
}

}  // namespace tarvelo
