#pragma once
// Screen readers and GUI test tools name a control by its caption; a control
// without one (a list, a slider, a picture button) is named by its tooltip.
class QWidget;

namespace tarvelo {

// Run after the texts of the window have changed.
void name_controls_for_accessibility(QWidget& form);

}  // namespace tarvelo
