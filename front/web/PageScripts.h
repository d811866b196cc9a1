// Scripts run from the page (tests, bug reports): the desktop's script
// language, run to its end inside one call from the page's JavaScript
// (Module.ccall("pq_run_script", ...)), frame by frame on the fixed frame time.
// The page's own frames stop meanwhile, so a script that waits on the network
// (`until`) is run in parts, the page giving the browser its turn between them.
#pragma once

#include <SDL.h>

#include <functional>

#include "engine/drive/SceneDriver.h"

namespace front::web {

struct ScriptTarget {
  engine::SceneDriver* driver = nullptr;
  std::function<bool()> afterFrame;  // after every frame a script runs
  std::function<void()> draw;        // draws the current frame (for `shot` and at the end)
  SDL_Renderer* renderer = nullptr;
};

void setScriptTarget(ScriptTarget target);

}  // namespace front::web

extern "C" {
// Runs the script text; returns its exit status (0 passed, 1 a check or action
// failed, 2 a syntax error or no game yet). pq_script_message() says why.
int pq_run_script(const char* text);
const char* pq_script_message();
}
