#pragma once
// Windows stay on the screen they open on: none is sized or placed past it,
// its frame included.
#include <QMargins>
#include <QSize>

class QWidget;

namespace tarvelo {

// The frame the window system puts around `window`: its own once it has
// one, else its owner's (which a new window will get too), else none.
QMargins frame_margins(const QWidget& window);

// The largest size `window` (frame left out) may take on its screen.
QSize room_on_screen(const QWidget& window);

// Moves `window` so that it, frame included, lies on its screen; a window
// larger than the screen keeps its top left corner on it.
void keep_on_screen(QWidget& window);

}  // namespace tarvelo
