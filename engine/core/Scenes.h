// Scenes by build index. The game registers a builder per index; loads are
// requests applied at the end of a frame: the old scene's objects (all but those
// marked to outlive loads) are destroyed first, then the builder makes the new one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class World;

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  float progress_ = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void registerScene(int buildIndex, Builder builder);
  bool hasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }

  // Applied at the end of the current frame.
  void loadScene(int buildIndex);
  // Progresses over the next `framesToLoad` frames, then is applied at the end of
  // the frame in which it completes; isDone() turns true then.
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
  // Frames an asynchronous load takes (at least 1).
  void setAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

  // Build index of the scene last built, -1 before the first.
  int activeSceneIndex() const { return active_; }
  int loadCount() const { return loads_; }

 private:
  friend class World;
  // Called by the world at the end of each frame.
  void applyPending();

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
