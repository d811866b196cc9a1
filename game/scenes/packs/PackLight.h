// The moving light of a pack opening: sparks that rise through the glow behind
// the pack and the card, drifting and fading. It moves while its object is shown; the sparks' paths are fixed by their index, so a run draws the same
// frames every time (and takes nothing from the game's random numbers, which
// the draw of the packs uses).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PackLight : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> sparks;
  engine::Handle<engine::GameObject> sparksLayer;  // shown and hidden with the light
  // Parts that come on a moment after the opening starts (the pack, while it is
  // still above the screen, and the lights), one per frame at most, so that
  // their first painting is not added to the opening's busiest frame.
  struct Delayed {
    engine::Handle<engine::GameObject> object;
    float after = 0;  // seconds
  };
  std::vector<Delayed> delayed;
  float rise = 140;    // canvas units a second
  float height = 640;  // the sparks rise through this much, centred
  float width = 560;

  void onEnable() override;
  void onDisable() override;  // the delayed parts back on, however early the opening ended
  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void place();
  float time_ = 0;
};

}  // namespace game
