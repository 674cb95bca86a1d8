#pragma once
// The program's way into the browser engine.
#include "mainwindow/web_panes.h"

namespace tarvelo {

// Settings the engine reads once, before the application object exists.
void prepare_web_engine();

// The web panes of the main window, on the browser engine.
std::unique_ptr<WebPanes> make_web_engine_panes(QWidget* window);

}  // namespace tarvelo
