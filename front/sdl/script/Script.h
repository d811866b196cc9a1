// Scripts: text files of commands, one a line, that drive the game the way a
// player would and check what it shows. Tests and bug reports use them alike.
//
//   wait SECONDS              run frames for this much frame time
//   frames N                  run N frames
//   tap PATH                  press and release on the object's centre, as a
//                             finger would: when something else takes the touch
//                             there (a panel over it), the command fails naming it
//   drag PATH DX DY SECONDS   press on the object (the same check), move by
//                             (DX, DY) canvas units (y up) over SECONDS, release
//   type TEXT                 type into the focused text field (TEXT may be quoted)
//   back                      the back button (Escape)
//   key NAME                  a key tap: tab, shift+tab, enter, space, backspace,
//                             up, down, left, right, 1 to 4, a to z
//   shot FILE                 write the current frame as PNG
//   expect PATH active|inactive
//   expect PATH text "TEXT"   the object's label (its own, else the first below it)
//   expect PATH scale X Y     the object's local scale, to within 0.001
//   until SECONDS PATH ...    an expect (any of the above) that may take up to
//                             SECONDS of real time: frames run, a little apart,
//                             until it holds (for what comes over the network)
//
// PATH is the names of objects from the scene root joined by "/" (quoted when a
// name has spaces). Blank lines and lines starting with "#" are skipped, and so
// is a UTF-8 byte-order mark at the start. In quoted text, \" is a quote and
// \\ a backslash. SECONDS are from 0 to kLongestScriptTime, N from 0 to
// kMostFrames: anything else is a syntax error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Keys.h"

namespace front {

// The longest `wait` or `drag` (an hour), and the most `frames` (an hour at 60
// frames a second): a longer run is a mistake, and a frame count must fit.
inline constexpr double kLongestScriptTime = 3600;
inline constexpr int kMostFrames = 216000;

// The keys the front end itself answers, not the game's screens.
enum class Shortcut { Fullscreen, Mute };

struct ScriptCommand {
  enum class Kind {
    Wait,
    Frames,
    Tap,
    Drag,
    Type,
    Keys,
    Back,
    Key,
    Shortcut,  // a front-end key: full screen (F11) or sound (Ctrl+M)
    Shot,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    ExpectScale
  };
  Kind kind;
  int line = 0;        // 1-based line in the file
  std::string source;  // the line as written (trimmed), for messages
  std::string path;    // objects; the file of a shot
  std::string text;    // typed or expected text
  double seconds = 0;
  int count = 0;
  float x = 0, y = 0;  // drag delta or expected scale
  engine::Key key = engine::Key::Enter;
  bool shift = false;  // shift+tab
  Shortcut shortcut = Shortcut::Fullscreen;
  bool until = false;  // an expect waited for, up to `seconds` of real time
};

struct Script {
  std::string name;  // shown in messages (the file name)
  std::vector<ScriptCommand> commands;
};

// Parses a whole script. On a syntax error returns false with `error` naming
// the line ("name:LINE: ...").
bool parseScript(std::string_view source, std::string name, Script& script, std::string& error);

}  // namespace front
