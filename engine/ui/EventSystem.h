// Turns raw pointer and keyboard input into the events of screen objects:
// press, release and click on the top-most active object that takes hits (a
// click is a press and a release on the same handler), drags past a small
// threshold, typed text into the focused input field, and the back key.
// Input is queued by the front end or a test and handled in the frame's input phase.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/Events.h"

namespace engine {

class World;
class GameObject;
class InputField;

class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  // Queue input (canvas coordinates).
  void pointerDown(Vec2 position);
  void pointerMove(Vec2 position);
  void pointerUp(Vec2 position);
  void typeText(std::string text);
  void backspace();
  void pressBack();

  // The top-most object under a canvas point that takes hits, or null.
  GameObject* raycast(Vec2 position) const;

  // True during the frame in which the back key was handled.
  bool backPressed() const { return backPressed_; }
  InputField* focused() const;
  // Moves the focus; the field that loses it emits its onEndEdit.
  void setFocus(InputField* field);
  bool isPointerDown() const { return pressed_; }

  float dragThreshold = 10;  // canvas units

  // Typed text and backspace while no input field has the focus: screens that
  // take letters from the keyboard (the quiz) listen here.
  Signal<const std::string&> unfocusedText;
  Signal<> unfocusedBackspace;

  // The input phase of a frame.
  void process();

 private:
  struct Down { Vec2 p; };
  struct Move { Vec2 p; };
  struct Up { Vec2 p; };
  struct Typed { std::string text; };
  struct Backspace {};
  struct Back {};
  using Input = std::variant<Down, Move, Up, Typed, Backspace, Back>;

  void handleDown(Vec2 p);
  void handleMove(Vec2 p);
  void handleUp(Vec2 p);
  PointerEvent makeEvent(Vec2 p, GameObject* hit) const;

  World& world_;
  std::deque<Input> queue_;
  bool backPressed_ = false;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  Handle<GameObject> pressHandler_;  // object whose PointerHandlers got the press
  Handle<GameObject> dragHandler_;   // object whose DragHandlers take the drag
  Handle<GameObject> focused_;       // object of the focused input field
};

}  // namespace engine
