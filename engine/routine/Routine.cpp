// The routine scheduler: resumes each routine when its wait is over.
#include "engine/routine/Routine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Frame times add up in floating point; a wait of 5.5 s must not miss the frame
// whose clock reads 5.4999999.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // A failure ends the routine; the engine logs it, as it does for operations.
  try {
    throw;
  } catch (const std::exception& e) {
    log::error(std::string("routine failed: ") + e.what());
  } catch (...) {
    log::error("routine failed");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

WaitUntil until(std::shared_ptr<AsyncOperation> operation) {
  return WaitUntil{[operation] { return !operation || operation->isDone() || operation->isCancelled(); }};
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.coroutine) entry.coroutine.destroy();
  }
}

void RoutineScheduler::arm(Routine::Handle coroutine) {
  RoutineWait& wait = coroutine.promise().wait;
  if (wait.kind == RoutineWait::Kind::Seconds) wait.resumeAt = world_.time().time + wait.seconds;
}

bool RoutineScheduler::resume(Entry& entry) {
  entry.coroutine.promise().wait = {};
  entry.coroutine.resume();
  if (entry.coroutine.done()) return false;
  arm(entry.coroutine);
  return true;
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  Routine::Handle coroutine = routine.release();
  if (!coroutine) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    log::warning("routine not started: its object is inactive");
    coroutine.destroy();
    return {};
  }
  const std::uint64_t id = nextId_++;
  Entry entry{id, engine::Handle<Component>(&owner), coroutine};
  // Runs at once up to its first wait.
  if (!resume(entry)) {
    coroutine.destroy();
    return RoutineHandle(id);
  }
  entries_.push_back(std::move(entry));
  return RoutineHandle(id);
}

void RoutineScheduler::stop(RoutineHandle handle) {
  for (Entry& entry : entries_) {
    if (entry.id == handle.id()) entry.stopped = true;
  }
}

void RoutineScheduler::stopOwnedBy(const Component& owner) {
  const ObjectId ownerId = owner.objectId();
  for (Entry& entry : entries_) {
    if (entry.owner.id() == ownerId) entry.stopped = true;
  }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id() && !e.stopped; });
}

bool RoutineScheduler::ready(const Entry& entry) const {
  const RoutineWait& wait = entry.coroutine.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return world_.time().time + kTimeEpsilon >= wait.resumeAt;
    case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
  }
  return true;
}

void RoutineScheduler::step() {
  // Routines started during this step wait for the next frame.
  const std::size_t count = entries_.size();
  const ObjectRegistry& registry = ObjectRegistry::instance();
  assert(registry.onMainThread() && "routines stepped off the main thread");
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    // Owners are recorded from a Component, so Handle::get's type check is not
    // needed once per routine and frame.
    auto* owner = static_cast<Component*>(registry.get(entries_[i].owner.id()));
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      entries_[i].stopped = true;
      continue;
    }
    if (!ready(entries_[i])) continue;
    // resume() may start routines, which reallocates entries_: work on a copy.
    Entry entry = entries_[i];
    const bool alive = resume(entry);
    entries_[i].coroutine = entry.coroutine;
    if (!alive) entries_[i].stopped = true;
  }
  // Free finished and stopped routines.
  auto end = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.stopped) return false;
    if (e.coroutine) e.coroutine.destroy();
    return true;
  });
  entries_.erase(end, entries_.end());
}

}  // namespace engine
