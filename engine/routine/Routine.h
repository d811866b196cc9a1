// Stepwise routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink(Image* image) {
//     co_await engine::seconds(5.5);   // scaled time; resumes on the first frame at or after
//     co_await engine::nextFrame();
//     co_await engine::until([&] { return ready; });
//     co_await engine::until(operation);  // an asynchronous scene load: done, or
//                                         // cancelled by a later load (check
//                                         // isCancelled()), or null (unknown scene)
//   }
//   component.startRoutine(Blink(image));
//
// A routine runs at once up to its first wait, then in the routines phase of the
// frames that follow. It ends quietly when its owner is destroyed or deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class AsyncOperation;
class Component;
class World;

struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, Until };
  Kind kind = Kind::None;
  double resumeAt = 0;  // scaled time, for Seconds
  double seconds = 0;   // requested wait, turned into resumeAt on suspend
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Awaitables.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = RoutineWait{RoutineWait::Kind::Seconds, 0, seconds, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) {
    handle.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, 0, std::move(condition)};
  }
  void await_resume() const noexcept {}
};

inline WaitSeconds seconds(double s) { return WaitSeconds{s}; }
inline WaitNextFrame nextFrame() { return {}; }
// A condition passed as a temporary must be trivially destructible (a lambda
// capturing nothing or only references): GCC 12 destroys a temporary closure
// of a co_await twice when the routine is stopped while it waits there, which
// frees what it captured by value. Name such a closure first:
//   auto loaded = [op] { return op->isDone(); };
//   co_await engine::until(loaded);
template <class Condition>
requires std::is_invocable_r_v<bool, Condition&> WaitUntil until(Condition&& condition) {
  static_assert(std::is_lvalue_reference_v<Condition> ||
                    std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
                "a temporary condition that captures by value: name it before the co_await (see above)");
  return WaitUntil{std::function<bool()>(std::forward<Condition>(condition))};
}
WaitUntil until(std::shared_ptr<AsyncOperation> operation);

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Component& owner);
  bool isRunning(RoutineHandle handle) const;
  std::size_t count() const { return entries_.size(); }

  // The routines phase of a frame.
  void step();

 private:
  struct Entry {
    std::uint64_t id;
    engine::Handle<Component> owner;
    Routine::Handle coroutine;
    bool stopped = false;
  };
  // Resumes until the next wait; false when the routine finished.
  bool resume(Entry& entry);
  void arm(Routine::Handle coroutine);
  bool ready(const Entry& entry) const;

  World& world_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace engine
