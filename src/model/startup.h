#pragma once
// The start of every run, shared by the program and the command-line tools:
// the workspace folders, the user's settings, the document store in use, the
// interface language and the edition's settings. Each step that fails is
// passed over; nothing is written but the two workspace folders and, in a
// workspace that has no store yet, its copy of the sample store.
#include "model/app_state.h"

namespace tarvelo {

// `app.program_folder` must be set.
void start_up(AppState& app);

}  // namespace tarvelo
