#pragma once
// Screen readers and GUI test tools name a control by its caption; a control
// without one, or with signs only (a list, a slider, an arrow button), is
// named by its tooltip.
#include <QString>

class QWidget;

namespace tarvelo {

// The text a control shows as its own: a button's or label's text, a frame's title.
QString control_caption(const QWidget& control);

// Run after the texts of the window have changed. A control without either
// keeps the name the window gave it.
void name_controls_for_accessibility(QWidget& form);

}  // namespace tarvelo
