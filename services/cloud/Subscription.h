// Delivery to the main thread, bound to the component that asked: a callback
// from a backend is posted to the owner's world and, when its turn comes in
// the frame's first step, runs only if the owner is still alive and the
// Subscription that carried it has not been dropped.
//
// A Subscription is held by its owner component (as a member), so it ends
// when the component is destroyed, before the world goes away.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/Handle.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace cloud {

class Backend;

// The shared state between a backend's callback and the main thread.
class Mailbox : public std::enable_shared_from_this<Mailbox> {
 public:
  explicit Mailbox(engine::Component& owner);
  // Any thread: queues `event` for the owner's main thread, unless closed.
  void post(std::function<void()> event);
  // Main thread: after this, nothing queued or still to come runs.
  void close();
  bool open() const;

 private:
  mutable std::mutex mutex_;
  engine::World* world_;
  engine::ObjectId owner_;
  bool open_ = true;
};

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::shared_ptr<Mailbox> mailbox, std::shared_ptr<Backend> backend, std::uint64_t id);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  // A copy is empty: a component copied from a prefab starts unsubscribed,
  // as it starts unstarted.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) reset();
    return *this;
  }
  ~Subscription();

  // Ends it now; nothing more is delivered.
  void reset();
  bool active() const { return mailbox_ && mailbox_->open(); }

 private:
  std::shared_ptr<Mailbox> mailbox_;
  std::shared_ptr<Backend> backend_;
  std::uint64_t id_ = 0;  // 0: no backend subscription to end (a one-shot read)
};

}  // namespace cloud
