// An object of the scene graph: a name, an active flag, a transform, ordered
// children (owned) and components (owned).
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class World;

struct Transform {
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees
  Vec3 localScale = Vec3::one();
};

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  // Index among the parent's children (or among the scene roots).
  std::size_t siblingIndex() const;
  // Moves this object to the end of its siblings (or of the scene roots): it is
  // then drawn over them and takes the touches they would.
  void setAsLastSibling();

  // Creates a child at the end of the children.
  GameObject& addChild(std::string name);
  // Moves this object under `newParent` (nullptr: to the scene roots), at the end.
  void setParent(GameObject* newParent);
  // First direct child with this name, or a path of names joined by "/".
  GameObject* find(std::string_view path) const;

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  // Components of type T on this object and its descendants, depth first, the
  // object's own first; only objects active in the hierarchy unless asked.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destroyed at the end of the frame; later calls do nothing.
  void destroy();
  bool isMarkedForDestroy() const { return markedForDestroy_; }

  // Survives scene loads (a root object only; a child is moved to the roots).
  void dontDestroyOnLoad();
  bool outlivesLoads() const { return persistent_; }

 private:
  friend class World;
  friend class Component;
  void attach(std::unique_ptr<Component> component);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;
  void propagateActive(bool wasActive);

  World* world_;
  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool markedForDestroy_ = false;
  bool persistent_ = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (std::is_copy_constructible_v<T>) {
    component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  T& ref = *component;
  attach(std::move(component));
  return ref;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::collect(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeSelf_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (const auto& child : children_) child->collect(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  collect(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  auto all = getComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace engine
