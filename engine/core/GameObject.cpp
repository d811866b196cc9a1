// Scene-graph objects: hierarchy, activation and destruction requests.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace engine {

// Keeps a tree in which a parent, or the world's root list, owns each object through a unique_ptr,
// while parent_ points back up without owning. Activation and reparenting share one path: read the
// effective active state, make the change, then let propagateActive compare the two and run the
// component hooks. Destruction is only marked here and queued with the world.
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then own components, so handles to all of them read null.
  children_.clear();
  // Spelled out because members are otherwise destroyed in reverse declaration order, which would
  // free components_ before children_.
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  propagateActive(wasActive);
}

// Runs the enable/disable side of an activation change over this subtree.
void GameObject::propagateActive(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  // Turning an object on beneath an inactive parent gives false before and after, so no hook runs.
  if (wasActive == nowActive || world_->constructing()) return;
  std::vector<Component*> affected;
  // Only objects whose own flag is on change state with their ancestor.
  auto walk = [&](auto& self, const GameObject& o) -> void {
    if (!o.activeSelf_) return;
    for (const auto& c : o.components_) affected.push_back(c.get());
    for (const auto& child : o.children_) self(self, *child);
  };
  walk(walk, *this);
  for (Component* c : affected) {
    Handle<Component> alive(c);
    if (nowActive) {
      if (!c->awoken_) world_->runAwake(*c);
      if (alive && !c->enabledCalled_) {
        // Set before the hook, so a deactivation made from inside onEnable finds the flag and
        // calls onDisable.
        c->enabledCalled_ = true;
        c->onEnable();
      }
    } else {
      world_->routines().stopOwnedBy(*c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
    }
  }
}

std::size_t GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void GameObject::setAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  // Moves the found element to the end and keeps the others in order: A in [A, B, C] gives [B, C,
  // A].
  if (it != list.end()) std::rotate(it, it + 1, list.end());
}

GameObject& GameObject::addChild(std::string name) {
  auto child = std::make_unique<GameObject>(*world_, std::move(name));
  child->parent_ = this;
  GameObject& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

void GameObject::setParent(GameObject* newParent) {
  if (newParent == parent_) return;
  // Climbs from the new parent to its root; meeting this object would mean a cycle of ownership.
  // With asserts compiled out, the call returns with nothing changed.
  for (GameObject* p = newParent; p; p = p->parent_) {
    assert(p != this && "an object cannot become its own descendant");
    if (p == this) return;
  }
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> self = world_->detach(*this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    world_->roots_.push_back(std::move(self));
  }
  propagateActive(wasActive);
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* current = this;
  // Each pass consumes one name: for "a/b" the first finds child a and leaves "b". An empty path
  // returns this object, and a missing name ends the loop with null.
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  // Component::world() and gameObject() dereference owner_, so it is set before the world learns
  // of the component.
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->registerComponent(ref);
}

void GameObject::destroy() {
  if (markedForDestroy_) return;
  markedForDestroy_ = true;
  world_->queueDestroy(*this);
}

void GameObject::dontDestroyOnLoad() {
  if (parent_) setParent(nullptr);
  persistent_ = true;
}

}  // namespace engine
