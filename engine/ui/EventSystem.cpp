// Pointer dispatch: hit testing, press/release/click, drags, focus and typing.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// Queues raw input and, in process, replays it in arrival order as presses, releases, clicks,
// drags, focus changes and key signals. A pointer press hit-tests the object tree and remembers
// the nearest objects upwards that take pointer and drag events; later moves and the release go to
// those, whatever lies under the pointer by then. Enter and Space drive the ringed button through
// the same handler interface, with the held button kept in keyPressed_. Objects are remembered
// through handles because a handler may destroy them between events.
void EventSystem::pointerDown(Vec2 p) { queue_.push_back(Down{p}); }
void EventSystem::pointerMove(Vec2 p) { queue_.push_back(Move{p}); }
void EventSystem::pointerUp(Vec2 p) { queue_.push_back(Up{p}); }
void EventSystem::typeText(std::string text) { queue_.push_back(Typed{std::move(text)}); }
void EventSystem::backspace() { queue_.push_back(Backspace{}); }
void EventSystem::pressBack() { queue_.push_back(Back{}); }
void EventSystem::keyDown(Key key, bool shift) { queue_.push_back(KeyDown{key, shift}); }
void EventSystem::keyUp(Key key) { queue_.push_back(KeyUp{key}); }

// Null while the field's object is inactive, but focused_ is kept, so the field has the focus
// again if its object is reactivated before the focus moves.
InputField* EventSystem::focused() const {
  GameObject* object = focused_.get();
  return object && object->activeInHierarchy() ? object->getComponent<InputField>() : nullptr;
}

void EventSystem::setFocus(InputField* field) {
  InputField* previous = focused();
  // Changed before the signal goes out, so an onEndEdit listener that asks focused() already gets
  // the new field.
  focused_ = field ? Handle<GameObject>(&field->gameObject()) : Handle<GameObject>();
  // The field that loses the focus reports its finished text.
  if (previous && previous != field) previous->onEndEdit.emit(previous->text());
}

namespace {

bool takesHits(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) return true;
    if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget) return true;
  }
  return false;
}

void raycastInto(const GameObject& object, const ObjectGeometry& parent, Vec2 p, GameObject*& best) {
  // Checking the object's own flag is enough: the walk starts at the roots and stops at the first
  // inactive object.
  if (!object.activeSelf()) return;
  const ObjectGeometry g = childGeometry(parent, object);
  const bool inside = contains(g, p);
  if (inside && takesHits(object)) best = const_cast<GameObject*>(&object);  // later = drawn on top
  if (!inside && object.getComponent<RectMask>()) return;                    // clipped children cannot be hit here
  for (const auto& child : object.children()) raycastInto(*child, g, p, best);
}

// The nearest object, from `from` upwards, with a component of interface T.
template <class T>
GameObject* handlerObject(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (dynamic_cast<T*>(c.get())) return o;
    }
  }
  return nullptr;
}

// Gathers the handlers before calling them, so a call that adds components does not disturb the
// loop over the object's list.
template <class T, class Fn>
void sendTo(GameObject* object, Fn&& fn) {
  if (!object) return;
  std::vector<T*> handlers;
  for (const auto& c : object->components()) {
    if (auto* h = dynamic_cast<T*>(c.get())) handlers.push_back(h);
  }
  Handle<GameObject> alive(object);
  for (T* h : handlers) {
    // An earlier handler may have destroyed or hidden the object; the remaining ones then get
    // nothing.
    if (!alive || !object->activeInHierarchy()) return;
    fn(*h);
  }
}

}  // namespace

GameObject* EventSystem::raycast(Vec2 p) const {
  GameObject* best = nullptr;
  const ObjectGeometry canvas = rootGeometry();
  for (const auto& root : world_.roots()) raycastInto(*root, canvas, p, best);
  return best;
}

// The delta is taken from lastPosition_, so a move must build its event before it updates that
// field.
PointerEvent EventSystem::makeEvent(Vec2 p, GameObject* hit) const {
  return PointerEvent{p, pressPosition_, p - lastPosition_, Handle<GameObject>(hit)};
}

void EventSystem::handleDown(Vec2 p) {
  pressed_ = true;
  dragging_ = false;
  // Set before makeEvent, so a press reports a delta of zero.
  pressPosition_ = lastPosition_ = p;
  GameObject* hit = raycast(p);
  GameObject* handler = handlerObject<PointerHandler>(hit);
  pressHandler_ = Handle<GameObject>(handler);
  // This may be another object than the press handler: for a button inside a draggable container,
  // a click goes to the button and a drag to the container.
  dragHandler_ = Handle<GameObject>(handlerObject<DragHandler>(hit));
  // Pressing anything but the focused field takes the focus away.
  if (InputField* field = focused(); field && (!handler || &field->gameObject() != handler)) setFocus(nullptr);
  const PointerEvent event = makeEvent(p, hit);
  sendTo<PointerHandler>(handler, [&](PointerHandler& h) { h.onPointerDown(event); });
}

void EventSystem::handleMove(Vec2 p) {
  if (!pressed_) {
    lastPosition_ = p;
    return;
  }
  const PointerEvent event = makeEvent(p, raycast(p));
  // Compares squares to spare a root. At a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
  // and starts the drag.
  if (!dragging_ && (p - pressPosition_).sqrMagnitude() >= dragThreshold * dragThreshold) {
    // With nothing to drag, the press stays a possible click however far the pointer travels.
    if (GameObject* target = dragHandler_.get()) {
      dragging_ = true;
      pressHandler_ = {};  // a drag is not a click
      sendTo<DragHandler>(target, [&](DragHandler& h) { h.onBeginDrag(event); });
    }
  }
  // The move that starts a drag delivers onBeginDrag and then onDrag with the same event. The
  // handle is read again in case onBeginDrag destroyed the object.
  if (dragging_) sendTo<DragHandler>(dragHandler_.get(), [&](DragHandler& h) { h.onDrag(event); });
  lastPosition_ = p;
}

void EventSystem::handleUp(Vec2 p) {
  if (!pressed_) return;
  // A release at a new spot counts as a move first, so a quick flick with no move event in between
  // still becomes a drag and not a click.
  if (p.x != lastPosition_.x || p.y != lastPosition_.y) handleMove(p);
  // Cleared before the handlers run, because tapButton refuses while a press is held and a click
  // handler may want to tap another button.
  pressed_ = false;
  GameObject* hit = raycast(p);
  const PointerEvent event = makeEvent(p, hit);
  GameObject* pressed = pressHandler_.get();
  sendTo<PointerHandler>(pressed, [&](PointerHandler& h) { h.onPointerUp(event); });
  // Handlers are compared, not hit objects, so sliding from a button's label to its face still
  // clicks.
  if (pressed && !dragging_ && handlerObject<PointerHandler>(hit) == pressed) {
    sendTo<PointerHandler>(pressed, [&](PointerHandler& h) { h.onPointerClick(event); });
  }
  if (dragging_) sendTo<DragHandler>(dragHandler_.get(), [&](DragHandler& h) { h.onEndDrag(event); });
  dragging_ = false;
  pressHandler_ = {};
  dragHandler_ = {};
}

// Reach is checked on each call, so the ring goes when its button is covered and returns when it
// is uncovered, without keyFocus_ changing.
GameObject* EventSystem::keyFocus() const {
  GameObject* object = keyFocus_.get();
  return ringShown_ && object && reachableByKeyboard(*this, *object) ? object : nullptr;
}

void EventSystem::setKeyFocus(GameObject* buttonObject) {
  keyFocus_ = Handle<GameObject>(buttonObject);
  ringShown_ = buttonObject != nullptr;
}

void EventSystem::moveKeyFocus(bool backwards) {
  const std::vector<GameObject*> order = keyboardFocusOrder(world_);
  if (order.empty()) {
    ringShown_ = false;
    return;
  }
  // A ringed button that was destroyed or can't be reached is not in the order, so the walk starts
  // afresh from one end.
  const auto at = std::find(order.begin(), order.end(), keyFocus_.get());
  const long n = static_cast<long>(order.size());
  long next = 0;
  if (at == order.end()) {
    next = backwards ? n - 1 : 0;
  } else if (!ringShown_) {
    next = at - order.begin();  // the ring comes back where it was
  } else {
    // Stepping back adds n - 1 to keep the remainder from going negative: with 4 buttons, index 0
    // goes to 3 % 4 = 3.
    next = ((at - order.begin()) + (backwards ? n - 1 : 1)) % n;
  }
  setKeyFocus(order[static_cast<std::size_t>(next)]);
}

void EventSystem::handleKeyDown(Key key, bool shift) {
  // Comes before the focused field's check, so Escape works while text is being typed.
  if (key == Key::Escape) {
    handleBack();
    return;
  }
  if (InputField* field = focused()) {
    if (key == Key::Backspace) field->backspace();
    return;  // the field takes typing; its keys are not the screen's
  }
  if (key == Key::Tab) {
    if (!keyPressed_) moveKeyFocus(shift);
    return;
  }
  if (key == Key::Enter || key == Key::Space) {
    if (GameObject* target = keyFocus()) {
      // The same press a tap makes: the press look, its sound, and on the
      // release the click. A second key while one holds it adds nothing.
      if (keyPressed_ || pressed_) return;
      keyPressed_ = Handle<GameObject>(target);
      keyHolding_ = key;
      // Assigned on both keys, so pressing with Enter clears what an earlier Space left behind.
      swallowSpace_ = key == Key::Space;
      const Vec2 centre = canvasBounds(*target).center();
      pressPosition_ = lastPosition_ = centre;
      const PointerEvent event = makeEvent(centre, target);
      sendTo<PointerHandler>(target, [&](PointerHandler& h) { h.onPointerDown(event); });
      return;
    }
    // No ring (or its button was disabled, hidden or covered since): the key is the screen's.
  }
  if (key == Key::Backspace) {
    eraseKey();
    return;
  }
  keyPressed.emit(key);
}

void EventSystem::handleBack() {
  if (backPressed_) return;  // one close a frame, however many presses came
  // Set before closing, so listeners already see backPressed() as true. It stays set even when
  // nothing was open to close.
  backPressed_ = true;
  closeFrontMost(world_);
}

bool EventSystem::tapButton(GameObject& buttonObject) {
  if (pressed_ || keyPressed_ || !reachableByKeyboard(*this, buttonObject)) return false;
  const Vec2 centre = canvasBounds(buttonObject).center();
  const PointerEvent event = makeEvent(centre, &buttonObject);
  // The press or the release may destroy the button, so the handle is checked before each later
  // step.
  Handle<GameObject> alive(&buttonObject);
  sendTo<PointerHandler>(&buttonObject, [&](PointerHandler& h) { h.onPointerDown(event); });
  if (alive) sendTo<PointerHandler>(&buttonObject, [&](PointerHandler& h) { h.onPointerUp(event); });
  if (alive) sendTo<PointerHandler>(&buttonObject, [&](PointerHandler& h) { h.onPointerClick(event); });
  return true;
}

void EventSystem::eraseKey() {
  unfocusedBackspace.emit();
  keyPressed.emit(Key::Backspace);
}

void EventSystem::handleKeyUp(Key key) {
  GameObject* target = keyPressed_.get();
  // Only the key that made the press releases it: with Space holding the button, letting go of
  // Enter does nothing.
  if (!target || key != keyHolding_) return;
  keyPressed_ = {};
  // Measured again, since the button may have moved while the key was held.
  const Vec2 centre = canvasBounds(*target).center();
  const PointerEvent event = makeEvent(centre, target);
  sendTo<PointerHandler>(target, [&](PointerHandler& h) { h.onPointerUp(event); });
  // Hidden or disabled meanwhile: released, but no click (as a tap would find).
  if (reachableByKeyboard(*this, *target)) {
    sendTo<PointerHandler>(target, [&](PointerHandler& h) { h.onPointerClick(event); });
  }
}

void EventSystem::process() {
  backPressed_ = false;
  // The queue is swapped out first, so input queued by a handler waits for the next call instead
  // of extending this loop.
  auto batch = std::exchange(queue_, {});
  for (auto& input : batch) {
    std::visit(
        [this](auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, Down> || std::is_same_v<E, Move> || std::is_same_v<E, Up>) {
            ringShown_ = false;  // the pointer is in use: the ring hides until the next Tab
            if constexpr (std::is_same_v<E, Down>) handleDown(e.p);
            else if constexpr (std::is_same_v<E, Move>) handleMove(e.p);
            else handleUp(e.p);
          } else if constexpr (std::is_same_v<E, Typed>) {
            // Whatever text comes next resets the flag, so at most one is dropped: after a Space
            // press " " is swallowed, while "a" is passed on and a later " " is too.
            const bool swallow = std::exchange(swallowSpace_, false) && e.text == " ";
            if (InputField* field = focused()) field->insertText(e.text);
            else if (!swallow) unfocusedText.emit(e.text);
          } else if constexpr (std::is_same_v<E, Backspace>) {
            if (InputField* field = focused()) field->backspace();
            else eraseKey();
          } else if constexpr (std::is_same_v<E, Back>) {
            handleBack();
          } else if constexpr (std::is_same_v<E, KeyDown>) {
            handleKeyDown(e.key, e.shift);
          } else if constexpr (std::is_same_v<E, KeyUp>) {
            handleKeyUp(e.key);
          }
        },
        input);
  }
}

}  // namespace engine
