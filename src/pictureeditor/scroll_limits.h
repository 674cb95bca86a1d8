#pragma once
// Scroll bars whose minimum may lie above their maximum, as the zoom bar
// (10 down to the zoom limit) and a scroll range below 0 have: the thumb
// still stands at the left or top for the minimum and moves towards the
// maximum.
#include <QScrollBar>

namespace tarvelo {

void set_scroll_limits(QScrollBar& bar, int minimum, int maximum);
void set_scroll_maximum(QScrollBar& bar, int maximum);
int scroll_minimum(const QScrollBar& bar);
int scroll_maximum(const QScrollBar& bar);

}  // namespace tarvelo
