#pragma once
// The program's way into the browser engine.
#include "mainwindow/web_panes.h"

namespace tarvelo {

// Settings the engine reads once, before the application object exists.
void prepare_web_engine();

// The web panes of the main window, on the browser module in
// `program_folder`, loaded after the window's first paint.
WebPanesMaker web_engine_panes(const QString& program_folder);

}  // namespace tarvelo
