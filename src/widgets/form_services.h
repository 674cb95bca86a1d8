#pragma once
// The two steps every window's load handler runs, in this order, before it
// is shown: fitting the window to the screen, then its interface language.
#include "model/app_state.h"

class QWidget;

namespace tarvelo {

void scale_form(QWidget& form);
void apply_language(QWidget& form, AppState& app);

}  // namespace tarvelo
