// Turns raw pointer and keyboard input into the events of screen objects:
// press, release and click on the top-most active object that takes hits (a
// click is a press and a release on the same handler), drags past a small
// threshold, typed text into the focused input field, and the back key.
// The keyboard: Tab and Shift+Tab move a focus ring over the buttons a tap
// could reach (see FocusOrder.h), Enter or Space press the ringed button the
// way a tap does (its pointer handlers get the press, the release and the
// click), Escape is the back key, and other keys go to `keyPressed`.
// Back closes the front-most open BackTarget (see BackKey.h) in the input phase.
// Input is queued by the front end or a test and handled in the frame's input phase.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/Events.h"
#include "engine/ui/Keys.h"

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
  // A key went down or up (`shift`: with Shift held, for Shift+Tab). Enter and
  // Space press the ringed button on down and release it on up.
  void keyDown(Key key, bool shift = false);
  void keyUp(Key key);
  // Down then up in the same frame (a quick key tap).
  void pressKey(Key key, bool shift = false) {
    keyDown(key, shift);
    keyUp(key);
  }

  // A tap on a button now, as the pointer would give it (press, release,
  // click), if a tap could reach it. False when it could not.
  bool tapButton(GameObject& buttonObject);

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
  // Keys for screens to bind (digits, letters, arrows, Enter, Space, Backspace)
  // while no input field has the focus. Enter and Space come here only when no
  // button wears the focus ring; Tab moves the ring and Escape is the back key
  // (backPressed), so neither comes here.
  Signal<Key> keyPressed;

  // The button wearing the focus ring, or null (no ring: none chosen yet, the
  // pointer moved since, or the button can no longer be reached).
  GameObject* keyFocus() const;
  // Puts the ring on a button (null: takes it away).
  void setKeyFocus(GameObject* buttonObject);

  // The input phase of a frame.
  void process();

 private:
  struct Down {
    Vec2 p;
  };
  struct Move {
    Vec2 p;
  };
  struct Up {
    Vec2 p;
  };
  struct Typed {
    std::string text;
  };
  struct Backspace {};
  struct Back {};
  struct KeyDown {
    Key key;
    bool shift;
  };
  struct KeyUp {
    Key key;
  };
  using Input = std::variant<Down, Move, Up, Typed, Backspace, Back, KeyDown, KeyUp>;

  void handleDown(Vec2 p);
  void handleMove(Vec2 p);
  void handleUp(Vec2 p);
  void handleKeyDown(Key key, bool shift);
  void handleKeyUp(Key key);
  void eraseKey();  // backspace with no field focused
  void handleBack();
  void moveKeyFocus(bool backwards);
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
  Handle<GameObject> keyFocus_;      // the ringed button, kept while the ring hides
  bool ringShown_ = false;
  Handle<GameObject> keyPressed_;  // the button Enter or Space holds down
  Key keyHolding_ = Key::Enter;
  bool swallowSpace_ = false;  // the text " " of a Space that pressed a button
};

}  // namespace engine
