// Running scripts.
#include "front/sdl/script/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace front {

bool ScriptRunner::frame() {
  driver_.frames(1);
  return !onFrame_ || onFrame_();
}

bool ScriptRunner::frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (!frame()) return false;
  }
  return true;
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string formatNumber(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

ScriptResult ScriptRunner::run(const Script& script) {
  using Kind = ScriptCommand::Kind;
  engine::World& world = driver_.world();
  const float dt = driver_.fixedDeltaTime();
  for (const ScriptCommand& c : script.commands) {
    auto failure = [&](const std::string& what) {
      return ScriptResult{1, script.name + ":" + std::to_string(c.line) + ": " + c.source + ": " + what, false};
    };
    const ScriptResult stopped{0, "", true};
    engine::GameObject* object = nullptr;
    if (c.kind != Kind::Wait && c.kind != Kind::Frames && c.kind != Kind::Type && c.kind != Kind::Back &&
        c.kind != Kind::Shot) {
      object = driver_.find(c.path);
      if (!object) return failure("no object at path " + quoted(c.path));
    }
    switch (c.kind) {
      case Kind::Wait: {
        const int count = dt > 0 ? static_cast<int>(std::ceil(c.seconds / dt - 1e-6)) : 0;
        if (!frames(count)) return stopped;
        break;
      }
      case Kind::Frames:
        if (!frames(c.count)) return stopped;
        break;
      case Kind::Tap: {
        if (!object->activeInHierarchy()) return failure("object " + quoted(c.path) + " is inactive");
        const engine::Vec2 at = driver_.centerOf(*object);
        world.events().pointerDown(at);
        if (!frame()) return stopped;
        world.events().pointerUp(at);
        if (!frame()) return stopped;
        break;
      }
      case Kind::Drag: {
        if (!object->activeInHierarchy()) return failure("object " + quoted(c.path) + " is inactive");
        const engine::Vec2 start = driver_.centerOf(*object);
        const engine::Vec2 delta{c.x, c.y};
        world.events().pointerDown(start);
        if (!frame()) return stopped;
        const int steps = std::max(1, dt > 0 ? static_cast<int>(std::lround(c.seconds / dt)) : 1);
        for (int i = 1; i <= steps; ++i) {
          world.events().pointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
          if (!frame()) return stopped;
        }
        world.events().pointerUp(start + delta);
        if (!frame()) return stopped;
        break;
      }
      case Kind::Type:
        if (!world.events().focused()) return failure("no text field has the focus (tap one first)");
        world.events().typeText(c.text);
        if (!frame()) return stopped;
        break;
      case Kind::Back:
        world.events().pressBack();
        if (!frame()) return stopped;
        break;
      case Kind::Shot: {
        std::string error = "no renderer";
        if (!onShot_ || !onShot_(c.path, &error)) return failure(error);
        break;
      }
      case Kind::ExpectActive:
        if (!object->activeInHierarchy()) return failure("expected active, but it is inactive");
        break;
      case Kind::ExpectInactive:
        if (object->activeInHierarchy()) return failure("expected inactive, but it is active");
        break;
      case Kind::ExpectText: {
        const engine::Text* label = object->getComponent<engine::Text>();
        if (!label) label = object->getComponentInChildren<engine::Text>();
        if (!label) return failure("the object has no text label");
        if (label->text != c.text) return failure("expected text " + quoted(c.text) + ", found " + quoted(label->text));
        break;
      }
      case Kind::ExpectScale: {
        const engine::Vec3& s = object->transform().localScale;
        if (std::fabs(s.x - c.x) > 1e-3f || std::fabs(s.y - c.y) > 1e-3f) {
          return failure("expected scale " + formatNumber(c.x) + " " + formatNumber(c.y) + ", found " +
                         formatNumber(s.x) + " " + formatNumber(s.y));
        }
        break;
      }
    }
  }
  return {};
}

}  // namespace front
