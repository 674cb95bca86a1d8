#pragma once
// When a dialog closes, its owner's window becomes the active one again, so
// the keyboard works there at once, whether or not a window manager would
// hand it back; the owner's focus widget keeps the focus it had.
namespace tarvelo {

// Once for the application; more calls change nothing.
void return_focus_after_dialogs();

}  // namespace tarvelo
