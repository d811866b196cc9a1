// Scene loading: pending requests applied at the end of a frame.
#include "engine/core/Scenes.h"

#include <cassert>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

// Records scene requests and carries out at most one each time applyPending runs. A request first
// checks that its index has a builder, then cancels a running asynchronous load, so a refused
// request disturbs nothing. Registering an index again replaces its builder.
void SceneManager::registerScene(int buildIndex, Builder builder) { builders_[buildIndex] = std::move(builder); }

bool SceneManager::refuseUnknown(int buildIndex) const {
  if (hasScene(buildIndex)) return false;
  log::error("no scene with build index " + std::to_string(buildIndex));
  return true;
}

void SceneManager::cancelAsync() {
  if (!async_) return;
  // The caller may still hold the shared operation, so it is flagged before the manager lets go of
  // its own reference.
  async_->operation->cancelled_ = true;
  async_.reset();
}

bool SceneManager::loadScene(int buildIndex) {
  if (refuseUnknown(buildIndex)) return false;
  cancelAsync();
  pending_ = buildIndex;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
  if (refuseUnknown(buildIndex)) return nullptr;
  cancelAsync();
  pending_.reset();
  auto operation = std::make_shared<AsyncOperation>();
  operation->buildIndex_ = buildIndex;
  async_ = AsyncLoad{buildIndex, asyncFrames_, asyncFrames_, operation};
  return operation;
}

void SceneManager::applyPending() {
  // A load request and a running asynchronous load never coexist: each request
  // drops the other kind.
  std::optional<int> target = std::exchange(pending_, std::nullopt);
  std::shared_ptr<AsyncOperation> completed;
  if (async_) {
    assert(!target);
    AsyncLoad& load = *async_;
    --load.framesLeft;
    // With 3 frames in total, progress reads 0.3, 0.6 and 0.9; the final 1 is set only after the
    // scene is built.
    load.operation->progress_ = 0.9f * static_cast<float>(load.framesTotal - load.framesLeft) /
                                static_cast<float>(load.framesTotal);
    if (load.framesLeft <= 0) {
      target = load.buildIndex;
      // Keeps the operation alive past the reset, so it can be marked done after construction.
      completed = load.operation;
      async_.reset();
    }
  }
  if (!target) return;
  world_.destroyScene();
  world_.beginConstruction();
  // pending_ and a finished async_ are already cleared, so a request made by the builder is kept
  // for the next call.
  builders_.at (*target)(world_);
  active_ = *target;
  ++loads_;
  world_.endConstruction();
  if (completed) {
    completed->progress_ = 1;
    completed->done_ = true;
  }
  sceneChanged.emit(*target);
}

}  // namespace engine
