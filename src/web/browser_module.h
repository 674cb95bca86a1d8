#pragma once
// Loads the browser engine's module when the engine is first started.
#include "web/browser_engine.h"

namespace tarvelo {

// In the program folder, in the build tree and installed. A folder of its
// own: a library straight under lib/ would be taken for a system library.
inline constexpr char browser_module_path[] = "modules/tarvelo-browser.so";

BrowserStarter browser_module(const QString& path);

}  // namespace tarvelo
