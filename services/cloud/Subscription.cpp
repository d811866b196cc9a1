// Owner-bound delivery of backend callbacks to the main thread.
#include "services/cloud/Subscription.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "services/cloud/Backend.h"

namespace cloud {

// Carries backend callbacks to the owner's world and ends the backend subscription along with its
// holder. An event needs an open mailbox when it is queued and again when it runs, where the owner
// is looked up by id rather than through a kept pointer.
Mailbox::Mailbox(engine::Component& owner) : world_(&owner.world()), owner_(owner.objectId()) {}

void Mailbox::post(std::function<void()> event) {
  std::lock_guard lock(mutex_);
  if (!open_) return;
  // The world outlives an open mailbox: the owner closes it when destroyed.
  world_->post([self = shared_from_this(), event = std::move(event)]() {
    // open() releases the lock before event() runs, so the event may itself reset the subscription
    // without deadlocking on the mutex.
    if (self->open() && engine::ObjectRegistry::instance().get(self->owner_)) event();
  });
}

void Mailbox::close() {
  std::lock_guard lock(mutex_);
  open_ = false;
}

bool Mailbox::open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

Subscription::Subscription(std::shared_ptr<Mailbox> mailbox, std::shared_ptr<Backend> backend, std::uint64_t id)
    : mailbox_(std::move(mailbox)), backend_(std::move(backend)), id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : mailbox_(std::move(other.mailbox_)), backend_(std::move(other.backend_)), id_(other.id_) {
  other.id_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    mailbox_ = std::move(other.mailbox_);
    backend_ = std::move(other.backend_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() {
  // Closed before unsubscribing, so that events already queued, or posted while the backend is
  // still ending the stream, do not run.
  if (mailbox_) mailbox_->close();
  if (backend_ && id_ != 0) backend_->unsubscribe(id_);
  mailbox_.reset();
  backend_.reset();
  id_ = 0;
}

}  // namespace cloud
