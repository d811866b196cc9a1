// Runs a parsed script against a world through the scene driver, frame by frame,
// calling back after every frame (a window draws and presents there) and for
// every shot. Stops at the first failed check, unknown path or failed action.
#pragma once

#include <functional>
#include <string>

#include "engine/drive/SceneDriver.h"
#include "front/sdl/script/Script.h"

namespace front {

struct ScriptResult {
  // 0: every command ran and every check held; 1: a check failed or an action
  // could not be done (unknown path, inactive or covered object, no focused field, shot failed).
  int exitCode = 0;
  std::string message;   // "name:LINE: ..." when exitCode is not 0
  bool stopped = false;  // the frame callback asked to stop (the window was closed)
};

class ScriptRunner {
 public:
  // After each frame; returning false stops the script (the player closed the window).
  using FrameHook = std::function<bool()>;
  // Writes the current frame; false with `error` set when it cannot.
  using ShotHook = std::function<bool(const std::string& file, std::string* error)>;
  // Does what the front end does for F11 or Ctrl+M.
  using ShortcutHook = std::function<void(Shortcut)>;

  ScriptRunner(engine::SceneDriver& driver, FrameHook onFrame, ShotHook onShot, ShortcutHook onShortcut = {})
      : driver_(driver),
        onFrame_(std::move(onFrame)),
        onShot_(std::move(onShot)),
        onShortcut_(std::move(onShortcut)) {}

  ScriptResult run(const Script& script);

  // The file line of the command running now; 0 outside a run.
  int currentLine() const { return line_; }

 private:
  engine::SceneDriver& driver_;
  FrameHook onFrame_;
  ShotHook onShot_;
  ShortcutHook onShortcut_;
  int line_ = 0;
};

}  // namespace front
