// Scripts run from the page.
#include "front/web/PageScripts.h"

#include <emscripten/emscripten.h>

#include <string>

#include "front/sdl/render/Screenshot.h"
#include "front/sdl/script/Script.h"
#include "front/sdl/script/ScriptRunner.h"

namespace front::web {

namespace {
// A null driver is how run() knows there is no game yet; the callbacks and renderer are used only
// past that check.
ScriptTarget g_target;
std::string g_message;
}  // namespace

void setScriptTarget(ScriptTarget target) { g_target = std::move(target); }

namespace {

int run(const char* text) {
  if (!g_target.driver) {
    g_message = "the game has not started";
    return 2;
  }
  Script script;
  std::string error;
  // A null text from the page is parsed as an empty script.
  if (!parseScript(text ? text : "", "page", script, error)) {
    g_message = error;
    return 2;
  }
  // WebMain's afterFrame handles sound but draws nothing, so a shot draws the current frame just
  // before saving it.
  ScriptRunner runner(*g_target.driver, g_target.afterFrame, [](const std::string& file, std::string* shotError) {
    g_target.draw();
    return saveScreenshot(g_target.renderer, nullptr, file, shotError);
  });
  const ScriptResult result = runner.run(script);
  // Drawn whether the script passed or failed, so the page shows the state it ended in.
  g_target.draw();
  g_message = result.exitCode == 0 ? "script page passed (" + std::to_string(script.commands.size()) + " commands)"
                                   : result.message;
  return result.exitCode;
}

}  // namespace

}  // namespace front::web

extern "C" {
EMSCRIPTEN_KEEPALIVE int pq_run_script(const char* text) { return front::web::run(text); }
// The pointer is into g_message, which the next run overwrites: copy the text before then.
EMSCRIPTEN_KEEPALIVE const char* pq_script_message() { return front::web::g_message.c_str(); }
}
