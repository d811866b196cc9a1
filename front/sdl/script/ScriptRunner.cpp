// Running scripts.
#include "front/sdl/script/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace front {

namespace {

// Plays a parsed script one command at a time, turning each into calls on the scene driver, the
// event system or a hook. The loop finds the command's object, checks for a stop, acts, then
// checks for a stop again. The first failure ends the run with exit code 1, while a stop ends it
// with code 0 and the stopped flag set. The helpers before it word failed expectations and find
// what covers a touch.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Stream output drops trailing zeros, so 1.5 reads "1.5" in a message, where std::to_string would
// give "1.500000".
std::string formatNumber(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Why an expectation does not hold of `object`, or nothing when it does.
std::optional<std::string> unmet(const ScriptCommand& c, const engine::GameObject& object) {
  using Kind = ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::ExpectActive:
      if (!object.activeInHierarchy()) return "expected active, but it is inactive";
      break;
    case Kind::ExpectInactive:
      if (object.activeInHierarchy()) return "expected inactive, but it is active";
      break;
    case Kind::ExpectText: {
      const engine::Text* label = object.getComponent<engine::Text>();
      // Falls back to a label further down, so a script can name a button and check its caption.
      if (!label) label = object.getComponentInChildren<engine::Text>();
      if (!label) return "the object has no text label";
      if (label->text != c.text) return "expected text " + quoted(c.text) + ", found " + quoted(label->text);
      break;
    }
    case Kind::ExpectScale: {
      const engine::Vec3& s = object.transform().localScale;
      // Only x and y are compared, within a thousandth: for an expected 1, 1.0005 passes and 1.002
      // fails.
      if (std::fabs(s.x - c.x) > 1e-3f || std::fabs(s.y - c.y) > 1e-3f) {
        return "expected scale " + formatNumber(c.x) + " " + formatNumber(c.y) + ", found " + formatNumber(s.x) +
               " " + formatNumber(s.y);
      }
      break;
    }
    default: break;
  }
  return std::nullopt;
}

// The object's path from the scene roots.
std::string pathOf(const engine::GameObject& object) {
  std::string out = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) out = p->name() + "/" + out;
  return out;
}

// An object counts as within itself, and a null object is within nothing.
bool within(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// What a finger at the object's centre would touch instead of it: the top-most
// object there that takes hits, unless that is the object, a part of it, or
// what it is part of (a label on its button). Null when the touch reaches it.
const engine::GameObject* takenBy(engine::SceneDriver& driver, const engine::GameObject& target) {
  const engine::GameObject* hit = driver.world().events().raycast(driver.centerOf(target));
  if (!hit || within(hit, target) || within(&target, *hit)) return nullptr;
  return hit;
}

}  // namespace

ScriptResult ScriptRunner::run(const Script& script) {
  using Kind = ScriptCommand::Kind;
  engine::World& world = driver_.world();
  driver_.setAfterFrame(onFrame_);
  // The destructor runs on every return, early failures included, so currentLine() is 0 again
  // after the run.
  struct LineReset {
    int& line;
    ~LineReset() { line = 0; }
  } lineReset{line_};
  for (const ScriptCommand& c : script.commands) {
    line_ = c.line;
    auto failure = [&](const std::string& what) {
      return ScriptResult{1, script.name + ":" + std::to_string(c.line) + ": " + c.source + ": " + what, false};
    };
    const ScriptResult stopped{0, "", true};
    engine::GameObject* object = nullptr;
    // These kinds name no object. Shot does fill the path, but with the file to write, so looking
    // it up would fail.
    if (c.kind != Kind::Wait && c.kind != Kind::Frames && c.kind != Kind::Type && c.kind != Kind::Keys &&
        c.kind != Kind::Back && c.kind != Kind::Key && c.kind != Kind::Shortcut && c.kind != Kind::Shot) {
      object = driver_.find(c.path);
      // A waiting expectation may name an object that does not exist yet: null goes on to the
      // expectation case, which looks again after each frame.
      if (!object && !c.until) return failure("no object at path " + quoted(c.path));
    }
    if (driver_.stopped()) return stopped;
    switch (c.kind) {
      case Kind::Wait: driver_.wait(c.seconds); break;
      case Kind::Frames: driver_.frames(c.count); break;
      case Kind::Tap:
      case Kind::Drag: {
        // A script's finger lands where a player's would: on whatever covers the object.
        if (object->activeInHierarchy()) {
          if (const engine::GameObject* cover = takenBy(driver_, *object))
            return failure("covered: the touch goes to " + quoted(pathOf(*cover)));
        }
        std::string error;
        const bool done = c.kind == Kind::Tap ? driver_.tap(c.path, &error)
                                              : driver_.drag(c.path, {c.x, c.y}, c.seconds, &error);
        if (!done) return failure(error);
        break;
      }
      case Kind::Type:
        // Type and Keys send text through the same driver call; only the focus test tells them
        // apart, and it keeps text from landing in the wrong place.
        if (!world.events().focused()) return failure("no text field has the focus (tap one first)");
        driver_.type(c.text);
        break;
      case Kind::Keys:
        if (world.events().focused())
          return failure("a text field has the focus (keys are for screens without one)");
        driver_.type(c.text);
        break;
      case Kind::Back: driver_.pressBack(); break;
      case Kind::Key:
        world.events().pressKey(c.key, c.shift);
        driver_.frames(1);
        break;
      case Kind::Shortcut:
        // The hook is optional in the constructor, and calling an empty std::function would throw.
        if (!onShortcut_) return failure("this front end has no such key");
        onShortcut_(c.shortcut);
        driver_.frames(1);
        break;
      case Kind::Shot: {
        // This text is reported when there is no shot hook; a hook that fails can replace it.
        std::string error = "no renderer";
        if (!onShot_ || !onShot_(c.path, &error)) return failure(error);
        break;
      }
      case Kind::ExpectActive:
      case Kind::ExpectInactive:
      case Kind::ExpectText:
      case Kind::ExpectScale: {
        // The first check runs before any frame, so an expectation that already holds costs no
        // time. Without `until` it is the only check.
        std::optional<std::string> problem =
            object ? unmet(c, *object) : std::optional<std::string>("no object at path " + quoted(c.path));
        // Waited for: frames go on, a little apart in real time, until it holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(c.seconds);
        while (problem && c.until && std::chrono::steady_clock::now() < deadline && !driver_.stopped()) {
          driver_.frames(1);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          // Looked up afresh because the frame may have created, replaced or destroyed the object,
          // leaving the earlier pointer stale.
          engine::GameObject* again = driver_.find(c.path);
          problem = again ? unmet(c, *again) : std::optional<std::string>("no object at path " + quoted(c.path));
        }
        if (problem)
          return failure(*problem +
                         (c.until ? " (waited " + formatNumber(static_cast<float>(c.seconds)) + " s)" : ""));
        break;
      }
    }
    // Catches a stop during this command's own frames; after the last command, the run would
    // otherwise count as completed.
    if (driver_.stopped()) return stopped;
  }
  return {};
}

}  // namespace front
