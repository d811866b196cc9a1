// The back key (Escape, a phone's back button) closes the front-most open
// thing, always one and only one. Whatever back can close carries a
// BackTarget: a panel, a modal, a game round. The targets that are open, in
// drawing order, are the stack back walks: the last drawn is the front-most
// and is the one that closes; a target inside another is in front of it.
//
// A target closes by tapping its close button (so a disabled, hidden or
// covered button ignores back as it would ignore a tap, and the press look
// and click are the tap's), or by its onBack listeners. A target with neither
// holds back: it is front-most and nothing behind it reacts (a panel the
// player must answer).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace engine {

class GameObject;
class World;

class BackTarget : public Component {
 public:
  // Tapped by back while this is the front-most open target (null: none).
  Handle<GameObject> button;
  // Called by back while this is the front-most open target (after the tap, if any).
  Signal<> onBack;

  // Open: active, and some of it is on the canvas at a size (panels parked
  // beside the screen or scaled to nothing are closed).
  virtual bool isOpen() const;
  // What back does here.
  virtual void back();

  void remapReferences(const ObjectRemap& remap) override;
};

// The open targets, back-most first: the stack of what is open.
std::vector<BackTarget*> openBackTargets(const World& world);
// Back: the front-most open target closes. False when nothing is open.
bool closeFrontMost(World& world);

}  // namespace engine
