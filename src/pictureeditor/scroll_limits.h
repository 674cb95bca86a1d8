#pragma once
// Scroll bars whose minimum may lie above their maximum, as the zoom bar
// (10 down to the zoom limit) and a scroll range below 0 have: the thumb
// still stands at the left or top for the minimum and moves towards the
// maximum. A Qt scroll bar wants its minimum below its maximum, so such a
// range is held negated; read and set the values through these functions.
#include <QScrollBar>

namespace tarvelo {

// The value stays where it was, drawn into the new range; a value that the
// range moves is reported as a change, as a moved value is.
void set_scroll_limits(QScrollBar& bar, int minimum, int maximum);
void set_scroll_maximum(QScrollBar& bar, int maximum);
int scroll_minimum(const QScrollBar& bar);
int scroll_maximum(const QScrollBar& bar);
int scroll_value(const QScrollBar& bar);
void set_scroll_value(QScrollBar& bar, int value);
// Between the bar's own value and Qt's: the same, or negated for a reversed
// range (the same both ways), for what takes Qt's, such as its thumb position.
int qt_value(const QScrollBar& bar, int value);

}  // namespace tarvelo
