#pragma once
// Screen readers take a plain widget for a filler, not for the window the
// user works in: the main window is reported as a frame named by its
// caption.
namespace tarvelo {

// Once per program; the main window calls it when it is made.
void report_main_window_as_frame();

}  // namespace tarvelo
