// Which buttons the keyboard can reach, and in what order. A button is
// reachable when a tap could press it: active, interactable, not scaled to
// nothing, and the top-most thing under some point of it on the canvas. So
// panels parked off the screen are left out, and so are the buttons behind an
// open modal's backdrop or under another panel: the front-most panel's buttons
// are what remains, or the whole scene's when nothing covers it. A button over
// the whole canvas (a modal's backdrop that closes it) is no stop either:
// Escape is the way out. Order: top to bottom in rows, left to right in a row.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class EventSystem;
class GameObject;
class World;

// The object's rectangle on the canvas, axis-aligned (y up).
Rect canvasBounds(const GameObject& object);
bool reachableByKeyboard(const EventSystem& events, const GameObject& buttonObject);
std::vector<GameObject*> keyboardFocusOrder(const World& world);

}  // namespace engine
