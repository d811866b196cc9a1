// The base of everything attached to a GameObject: lifecycle hooks, the owner,
// and routines that stop with it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class World;
class Routine;
class RoutineHandle;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}  // copied unowned, unstarted
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  World& world() const;
  template <class T>
  T* getComponent() const;

  // Lifecycle, in this order: awake once (when first in an active hierarchy),
  // start before the first update, update every frame while active, onDestroy
  // once before the component is freed. onEnable/onDisable follow the object's
  // active-in-hierarchy state.
  virtual void awake() {}
  virtual void start() {}
  virtual void update(float /*deltaTime*/) {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // A copy made by World::instantiate calls this on each copied component so it
  // can re-point handles into the copied hierarchy (see ObjectRemap).
  virtual void remapReferences(const class ObjectRemap& /*remap*/) {}

  // Routines run after every update of the frame, until they finish or their
  // owner is destroyed or deactivated. The routine runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines();

  bool hasStarted() const { return started_; }
  bool hasAwoken() const { return awoken_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
};

}  // namespace engine
