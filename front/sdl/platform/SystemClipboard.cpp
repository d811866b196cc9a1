// SDL's clipboard as the engine's clipboard backend.
#include "front/sdl/platform/SystemClipboard.h"

#include <SDL.h>

#include <string>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"

namespace front {

// Gives the engine a callback that copies text through SDL and returns whether it worked, logging
// SDL's message on failure; removal puts an empty backend in its place.
void installSystemClipboard() {
  engine::clipboard::setBackend([](const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    engine::log::warning(std::string("clipboard: ") + SDL_GetError());
    return false;
  });
}

void removeSystemClipboard() { engine::clipboard::setBackend({}); }

}  // namespace front
