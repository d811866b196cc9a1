// The running game: the scene graph, the frame loop and the systems it drives.
//
// One frame, in this order (World::frame):
//   1. queued outside events (posted from other threads or by services)
//   2. input (pointer and text events through the event system)
//   3. start of every active component that has not started
//   4. update of every active, started component
//   5. routines
//   6. tweens: values, then completion callbacks in a second pass
//   7. layout pass (layout groups place their children)
//   8. deferred destruction, then a pending scene change (old scene destroyed,
//      new one built and awoken, its asynchronous operation done, sceneChanged)
// Drawing is the front end's, after frame() returns.
// Walks over objects take a snapshot first: what is created during a walk waits
// for the next frame.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Appearance.h"

namespace engine {

class RoutineScheduler;
class TweenSystem;
class EventSystem;
class AudioQueue;

// What the game asks of the window it does not own: full screen on or off. A
// front end with a window takes the request each frame; one without ignores it.
struct WindowRequests {
  // Where the full-screen choice is kept between runs (1 = full screen).
  static constexpr const char* kFullscreenKey = "settings.fullscreen";
  std::optional<bool> fullscreen;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Creates a root object of the current scene.
  GameObject& createObject(std::string name);
  // Deep copy of `original` (components included) under `parent` (nullptr: a
  // root). Handles inside the copy that pointed into the original now point to
  // the copied objects. Awake of the copies runs before it returns.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // A root by name, or a path of names from the roots joined by "/".
  GameObject* find(std::string_view path) const;

  // First component of type T on an active object, scene roots in order,
  // depth first.
  template <class T>
  T* findObjectOfType() const;
  // Every component of type T, on active objects only unless `includeInactive`.
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  // Runs one frame of `deltaTime` seconds (before time scaling).
  void frame(float deltaTime);

  // Thread-safe: `event` runs on the main thread at the start of the next frame.
  void post(std::function<void()> event);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenSystem& tweens() { return *tweens_; }
  EventSystem& events() { return *events_; }
  const EventSystem& events() const { return *events_; }
  AudioQueue& audio() { return *audio_; }
  WindowRequests& window() { return window_; }
  // How the world is drawn (colour map, text scale): kept across scene loads.
  Appearance& appearance() { return appearance_; }
  const Appearance& appearance() const { return appearance_; }

  // Objects are built between begin/endConstruction without lifecycle calls;
  // awake (and onEnable) run for all of them at the end, in creation order.
  void beginConstruction();
  void endConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

 private:
  friend class GameObject;
  friend class SceneManager;
  void registerComponent(Component& component);
  void queueDestroy(GameObject& object);
  void destroyNow(GameObject& object);
  void runAwake(Component& component);
  void flushDestroyed();
  void destroyScene();
  std::unique_ptr<GameObject> detach(GameObject& object);
  void runPosted();
  template <class Fn>
  void forEachActiveComponent(Fn&& fn) const;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  int constructionDepth_ = 0;
  int unstarted_ = 0;     // awoken components waiting for start: skips the start walk when 0
  int layoutGroups_ = 0;  // skips the layout pass when 0
  Time time_;
  SceneManager scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<AudioQueue> audio_;
  WindowRequests window_;
  Appearance appearance_;
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
};

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_) {
    auto found = root->getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

template <class T>
T* World::findObjectOfType() const {
  for (const auto& root : roots_) {
    if (T* found = root->getComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
