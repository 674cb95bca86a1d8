#include "widgets/form_services.h"

namespace tarvelo {

// The design geometry is used as it stands until screen adaptation exists.
void scale_form(QWidget&) {}

// The design texts stand until language files exist.
void apply_language(QWidget&, AppState&) {}

}  // namespace tarvelo
