// Scene loading: pending requests applied at the end of a frame.
#include "engine/core/Scenes.h"

#include <cassert>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

void SceneManager::registerScene(int buildIndex, Builder builder) {
  builders_[buildIndex] = std::move(builder);
}

void SceneManager::loadScene(int buildIndex) {
  if (!hasScene(buildIndex)) {
    log::error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pending_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!hasScene(buildIndex)) {
    log::error("no scene with build index " + std::to_string(buildIndex));
    return operation;  // never completes, as a missing scene never loads
  }
  async_ = AsyncLoad{buildIndex, asyncFrames_, asyncFrames_, operation};
  return operation;
}

void SceneManager::applyPending() {
  std::optional<int> target = std::exchange(pending_, std::nullopt);
  std::shared_ptr<AsyncOperation> completed;
  if (async_) {
    AsyncLoad& load = *async_;
    --load.framesLeft;
    load.operation->progress_ =
        0.9f * static_cast<float>(load.framesTotal - load.framesLeft) / static_cast<float>(load.framesTotal);
    if (load.framesLeft <= 0) {
      if (!target) target = load.buildIndex;
      completed = load.operation;
      async_.reset();
    }
  }
  if (!target) return;
  world_.destroyScene();
  world_.beginConstruction();
  builders_.at(*target)(world_);
  active_ = *target;
  ++loads_;
  world_.endConstruction();
  if (completed) {
    completed->progress_ = 1;
    completed->done_ = true;
  }
}

}  // namespace engine
