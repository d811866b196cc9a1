// The cloud start-up of the menu scene: creates the cloud layer's default
// application object once per process, sets the database URL and checks what
// the database needs; the check's result is logged when it fails.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/DataManager.h"

namespace game {

class ServicesInit : public engine::Component {
 public:
  engine::Handle<DataManager> dm;  // set by the scene; found by type when not

  void start() override;
};

}  // namespace game
