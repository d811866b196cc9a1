// Scenes by build index. The game registers a builder per index; loads are
// requests applied at the end of a frame: the old scene's objects (all but those
// marked to outlive loads) are destroyed first, then the builder makes the new one.
//
// The contract:
// - loadScene(i) answers whether scene i exists; an unknown index is refused
//   with a log line and leaves every request as it was.
// - loadSceneAsync(i) answers null for an unknown index (same log line).
// - The latest request wins: a request replaces a pending one of the same
//   frame, and an asynchronous load still in progress when another request
//   comes is cancelled (isCancelled(), never isDone(); its scene is not built).
// - A load is applied in the destruction phase at the end of a frame: the old
//   scene goes, the builder runs, awake and onEnable of the new objects run,
//   the asynchronous operation (if any) turns done, then sceneChanged(index) fires.
// - Requests made while a scene is being built or from sceneChanged wait for
//   the end of the next frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class World;

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  // Overtaken by a later request: the scene will not be built for this operation.
  bool isCancelled() const { return cancelled_; }
  float progress() const { return progress_; }
  int buildIndex() const { return buildIndex_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  bool cancelled_ = false;
  float progress_ = 0;
  int buildIndex_ = -1;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void registerScene(int buildIndex, Builder builder);
  bool hasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }
  // The registered build indices, in order.
  std::vector<int> registeredScenes() const {
    std::vector<int> out;
    for (const auto& [index, builder] : builders_) out.push_back(index);
    return out;
  }

  // Applied at the end of the current frame; false (and nothing requested) for
  // an unknown index.
  bool loadScene(int buildIndex);
  // Progresses over the next `framesToLoad` frames, then is applied at the end of
  // the frame in which it completes; isDone() turns true then. Null for an
  // unknown index.
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
  // Frames an asynchronous load takes (at least 1).
  void setAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

  // Fires with the build index after a new scene is built and awake.
  Signal<int> sceneChanged;

  // Build index of the scene last built, -1 before the first.
  int activeSceneIndex() const { return active_; }
  int loadCount() const { return loads_; }

 private:
  friend class World;
  // Called by the world at the end of each frame.
  void applyPending();
  bool refuseUnknown(int buildIndex) const;
  void cancelAsync();

  World& world_;
  std::map<int, Builder> builders_;
  std::optional<int> pending_;
  struct AsyncLoad {
    int buildIndex;
    int framesLeft;
    int framesTotal;
    std::shared_ptr<AsyncOperation> operation;
  };
  std::optional<AsyncLoad> async_;
  int asyncFrames_ = 3;
  int active_ = -1;
  int loads_ = 0;
};

}  // namespace engine
