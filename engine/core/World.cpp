// The frame loop and the scene graph's lifecycle bookkeeping.
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Runs the game frame by frame and keeps the lifecycle calls of components in order. A new
// component enters through registerComponent, which awakes it at once or parks it in pendingAwake_
// until the outermost endConstruction. frame() then starts and updates components from snapshots
// of the active graph. Queued objects leave at the end of the frame through flushDestroyed and
// destroyNow. The counters unstarted_ and layoutGroups_ let a frame skip whole passes, so code
// that adds, starts or removes components must keep them exact.
World::World()
    : scenes_(*this),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      tweens_(std::make_unique<TweenSystem>()),
      events_(std::make_unique<EventSystem>(*this)),
      audio_(std::make_unique<AudioQueue>()) {
  // The thread that builds a world is the one its objects are used on.
  ObjectRegistry::instance().setMainThread(std::this_thread::get_id());
}

World::~World() {
  // Components may touch systems while they go: free the graph first.
  for (auto& root : roots_) root->markedForDestroy_ = true;
  roots_.clear();
  // These two go before the remaining members, so events_ and audio_ still exist while they are
  // torn down.
  routines_.reset();
  tweens_.reset();
}

GameObject& World::createObject(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  return *roots_.back();
}

namespace {

class MapRemap : public ObjectRemap {
 public:
  std::unordered_map<std::uint64_t, ObjectId> ids;
  // Index in the high 32 bits, generation in the low: index 3, generation 2 gives
  // 0x0000000300000002. A reused index with a new generation therefore gets a different key.
  static std::uint64_t key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }
  ObjectId map(ObjectId original) const override {
    auto it = ids.find(key(original));
    // An id from outside the copied tree has no entry and maps to a default ObjectId.
    return it == ids.end() ? ObjectId{} : it->second;
  }
};

}  // namespace

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
  // Holds back awake until the references are remapped. Inside an outer construction the copies
  // stay unawoken until that one ends.
  beginConstruction();
  MapRemap remap;
  std::vector<Component*> copies;
  auto copyTree = [&](auto& self, const GameObject& from, GameObject& to) -> void {
    to.transform_ = from.transform_;
    to.activeSelf_ = from.activeSelf_;
    remap.ids[MapRemap::key(from.objectId())] = to.objectId();
    for (const auto& component : from.components_) {
      assert(component->cloner_ && "component type cannot be copied");
      if (!component->cloner_) continue;
      auto copy = component->cloner_(*component);
      // The copy needs the cloner too, or it could not be instantiated in its turn.
      copy->cloner_ = component->cloner_;
      remap.ids[MapRemap::key(component->objectId())] = copy->objectId();
      copies.push_back(copy.get());
      to.attach(std::move(copy));
    }
    for (const auto& child : from.children_) self(self, *child, to.addChild(child->name_));
  };
  GameObject* root;
  if (parent) {
    root = &parent->addChild(original.name_);
  } else {
    root = &createObject(original.name_);
  }
  copyTree(copyTree, original, *root);
  // A second pass, because a component may refer to an object that is copied after it; only now
  // does remap hold the whole tree.
  for (Component* copy : copies) copy->remapReferences(remap);
  endConstruction();
  return *root;
}

GameObject* World::find(std::string_view path) const {
  const auto slash = path.find('/');
  // "Menu/Play/Label" gives the root name "Menu" and leaves "Play/Label" to that root. Without a
  // slash the whole path is the root name. When several roots share a name, a later one is tried
  // if an earlier one lacks the rest of the path.
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name_ != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::post(std::function<void()> event) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(event));
}

void World::runPosted() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(postedMutex_);
    // Taking the queue under the lock and running it outside lets an event call post() without
    // deadlock; what it posts runs next frame.
    batch.swap(posted_);
  }
  for (auto& event : batch) event();
}

void World::beginConstruction() { ++constructionDepth_; }

void World::endConstruction() {
  assert(constructionDepth_ > 0);
  if (--constructionDepth_ > 0) return;
  // Emptied before any awake runs, since awake may build more objects and fill pendingAwake_
  // again. The handles are checked in both passes because these calls may also free components of
  // the batch. Two passes mean that the batch is awoken before its first onEnable here.
  auto batch = std::exchange(pendingAwake_, {});
  for (auto& handle : batch) {
    Component* c = handle.get();
    if (c && !c->awoken_ && c->owner_->activeInHierarchy()) runAwake(*c);
  }
  for (auto& handle : batch) {
    Component* c = handle.get();
    if (c && c->awoken_ && !c->enabledCalled_ && c->owner_->activeInHierarchy()) {
      c->enabledCalled_ = true;
      c->onEnable();
    }
  }
}

void World::registerComponent(Component& component) {
  if (dynamic_cast<LayoutGroup*>(&component)) ++layoutGroups_;
  if (constructing()) {
    pendingAwake_.emplace_back(&component);
    return;
  }
  if (!component.owner_->activeInHierarchy()) return;  // awakes when first activated
  // awake() may free the component, so the handle is asked before the reference is used again.
  Handle<Component> alive(&component);
  runAwake(component);
  if (alive && !component.enabledCalled_) {
    component.enabledCalled_ = true;
    component.onEnable();
  }
}

void World::runAwake(Component& component) {
  component.awoken_ = true;
  // Balanced by the decrement in frame() when the component starts, or in destroyNow if it goes
  // before that.
  ++unstarted_;
  component.awake();
}

void World::queueDestroy(GameObject& object) { pendingDestroy_.emplace_back(&object); }

template <class Fn>
void World::forEachActiveComponent(Fn&& fn) const {
  std::vector<Component*> snapshot;
  auto walk = [&](auto& self, const GameObject& o) -> void {
    // An inactive or doomed object cuts off its whole subtree. Otherwise its own components come
    // before those of its children.
    if (!o.activeSelf_ || o.markedForDestroy_) return;
    for (const auto& c : o.components_) snapshot.push_back(c.get());
    for (const auto& child : o.children_) self(self, *child);
  };
  for (const auto& root : roots_) walk(walk, *root);
  // Objects are freed only at the end of the frame, so the pointers stay valid;
  // state may change during the walk, so it is checked again per component.
  for (Component* c : snapshot) fn(*c);
}

void World::frame(float deltaTime) {
  time_.unscaledDeltaTime = deltaTime;
  // With timeScale 0.5 a frame of 0.02 s counts as 0.01 s. A scale changed later in this frame
  // takes effect in the next.
  time_.deltaTime = deltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaTime;
  ++time_.frameCount;

  runPosted();
  events_->process();

  if (unstarted_ > 0) {
    forEachActiveComponent([this](Component& c) {
      if (c.awoken_ && !c.started_ && !c.owner_->markedForDestroy_ && c.owner_->activeInHierarchy()) {
        // Flag and counter change before start() runs, because destroyNow reads started_ to decide
        // whether the component still counts as unstarted.
        c.started_ = true;
        --unstarted_;
        c.start();
      }
    });
  }
  const float dt = time_.deltaTime;
  // A fresh snapshot: components started above get their first update in this same frame, while
  // those created during start() are passed over until they have started.
  forEachActiveComponent([dt](Component& c) {
    if (c.started_ && !c.owner_->markedForDestroy_ && c.owner_->activeInHierarchy()) c.update(dt);
  });

  routines_->step();
  tweens_->step(time_.deltaTime, time_.unscaledDeltaTime);
  if (layoutGroups_ > 0) runLayoutPass(*this);

  flushDestroyed();
  scenes_.applyPending();
}

std::unique_ptr<GameObject> World::detach(GameObject& object) {
  // The list that owns the object is its parent's children, or roots_ when it has no parent. The
  // caller receives that ownership, and the siblings keep their order.
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  assert(it != list.end());
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  return owned;
}

void World::destroyNow(GameObject& object) {
  std::vector<Component*> components;
  auto walk = [&](auto& self, GameObject& o) -> void {
    o.markedForDestroy_ = true;
    for (const auto& child : o.children_) self(self, *child);
    // Children are walked before the object's own components are added, so onDestroy runs from the
    // leaves up. The subtree is marked in full before the first handler runs, and its memory is
    // released only after the last.
    for (const auto& c : o.components_) components.push_back(c.get());
  };
  walk(walk, object);
  for (Component* c : components) {
    routines_->stopOwnedBy(*c);
    if (c->awoken_ && !c->started_) --unstarted_;
    if (dynamic_cast<LayoutGroup*>(c)) --layoutGroups_;
    if (c->awoken_) c->onDestroy();
  }
  tweens_->cancel(object);
  std::unique_ptr<GameObject> owned = detach(object);
  owned.reset();
}

void World::flushDestroyed() {
  // onDestroy handlers may destroy more objects; keep going until none is left.
  while (!pendingDestroy_.empty()) {
    auto batch = std::exchange(pendingDestroy_, {});
    for (auto& handle : batch) {
      // The handle is empty when the object was already freed, for instance along with its parent
      // earlier in the batch.
      if (GameObject* object = handle.get()) destroyNow(*object);
    }
  }
}

void World::destroyScene() {
  // Collected first, because destroyNow erases from roots_ and would upset a loop over it.
  std::vector<GameObject*> doomed;
  for (const auto& root : roots_) {
    if (!root->persistent_) doomed.push_back(root.get());
  }
  for (GameObject* object : doomed) destroyNow(*object);
  flushDestroyed();
}

}  // namespace engine
