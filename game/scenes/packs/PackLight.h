// The light of a pack opening: rays that turn slowly behind the pack and the
// card, and sparks that rise through them and fade. It moves while its object is
// shown; the sparks' paths are fixed by their index, so a run draws the same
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
  engine::Handle<engine::GameObject> rays;
  std::vector<engine::Handle<engine::Image>> sparks;
  float turnPerSecond = 12;  // degrees
  float rise = 140;          // canvas units a second
  float height = 640;        // the sparks rise through this much, centred
  float width = 560;

  void onEnable() override;
  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void place();
  float time_ = 0;
};

}  // namespace game
