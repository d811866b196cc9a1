// Subscriptions bound to an owner: a listener whose owner has been destroyed is
// dropped quietly instead of being called with a dangling capture.
//
//   engine::Signal<const std::string&> changed;
//   changed.connect(*this, [this](const std::string& v) { txtScore->text = v; });
//   changed.emit("SCORE: 10");
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void connect(const Object& owner, Listener listener) {
    listeners_.push_back({owner.objectId(), std::move(listener)});
  }
  void disconnect(const Object& owner) {
    const ObjectId id = owner.objectId();
    std::erase_if(listeners_, [&](const Entry& e) { return e.owner == id; });
  }
  void disconnectAll() { listeners_.clear(); }

  // Calls every listener whose owner is alive, in connection order. Listeners
  // connected during the call are called from the next emit on.
  void emit(Args... args) {
    std::erase_if(listeners_, [](const Entry& e) { return !ObjectRegistry::instance().get(e.owner); });
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (ObjectRegistry::instance().get(e.owner)) e.listener(args...);
    }
  }
  std::size_t size() const { return listeners_.size(); }

 private:
  struct Entry {
    ObjectId owner;
    Listener listener;
  };
  std::vector<Entry> listeners_;
};

}  // namespace engine
