// Signals: the one kind of handler list in the engine (button clicks, slider and
// input-field changes, tween completions, the game's own events).
//
// A listener is normally bound to an owner object (a component): once the owner
// is destroyed the listener is dropped, never called. A listener that takes the
// owner as its first parameter is called with it, so a copy of a hierarchy made
// by World::instantiate calls the copied owner, not the original:
//
//   button.onClick.connect(screen, [](PantallaMenu& s) { s.Jugar(); });
//   scored.connect(*this, [](Marcador& m, int goals) { m.txtScore->text = ...; });
//
// Services that are not objects connect unbound; such a listener lives until it
// is disconnected through its Connection (or the signal goes).
//
// emit() calls the listeners in connection order without copying the list:
// listeners connected during an emit are called from the next emit on, listeners
// disconnected during an emit are skipped at once and removed when it ends, and
// a listener may emit the same signal again. The signal itself must outlive its emit.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

namespace detail {

// What a Connection sees of one listener.
struct ListenerState {
  ObjectId owner;  // null for an unbound listener
  bool connected = true;
  bool live() const { return connected && (!owner || ObjectRegistry::instance().get(owner)); }
};

}  // namespace detail

// A copyable token for one listener. Destroying it does not disconnect.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::ListenerState> state) : state_(std::move(state)) {}

  void disconnect() {
    if (auto state = state_.lock()) state->connected = false;
  }
  // False once disconnected, once the owner is destroyed, or once the signal is gone.
  bool connected() const {
    auto state = state_.lock();
    return state && state->live();
  }

 private:
  std::weak_ptr<detail::ListenerState> state_;
};

template <class... Args>
class Signal {
 public:
  Signal() = default;
  // A copy has its own connections to the same listeners (live ones only).
  Signal(const Signal& other) { copyFrom(other); }
  Signal& operator=(const Signal& other) {
    if (this != &other) {
      assert(depth_ == 0 && "signal assigned during its emit");
      listeners_.clear();
      copyFrom(other);
    }
    return *this;
  }
  Signal(Signal&& other) noexcept : listeners_(std::move(other.listeners_)), dirty_(other.dirty_) {
    assert(other.depth_ == 0 && "signal moved during its emit");
  }
  Signal& operator=(Signal&& other) noexcept {
    assert(depth_ == 0 && other.depth_ == 0 && "signal moved during its emit");
    listeners_ = std::move(other.listeners_);
    dirty_ = other.dirty_;
    return *this;
  }

  // Bound to `owner`: dropped, never called, once the owner is destroyed. `fn`
  // is callable as fn(Owner&, Args...) (then a copy made by World::instantiate
  // calls the copied owner) or as fn(Args...).
  template <class Owner, class Fn>
  Connection connect(Owner& owner, Fn&& fn) {
    static_assert(std::is_base_of_v<Object, std::remove_const_t<Owner>>, "the owner must be an engine::Object");
    using F = std::decay_t<Fn>;
    const ObjectId id = static_cast<const Object&>(owner).objectId();
    if constexpr (std::is_invocable_v<F&, Owner&, Args...>) {
      return add(id, [f = F(std::forward<Fn>(fn))](Object* o, Args... args) mutable {
        assert(dynamic_cast<Owner*>(o) && "listener owner replaced by an object of another type");
        f(static_cast<Owner&>(*o), args...);
      });
    } else {
      static_assert(std::is_invocable_v<F&, Args...>, "a listener takes (Owner&, Args...) or (Args...)");
      return add(id, [f = F(std::forward<Fn>(fn))](Object*, Args... args) mutable { f(args...); });
    }
  }

  // Unbound (for services that are not objects): lives until disconnected.
  Connection connect(std::function<void(Args...)> fn) {
    assert(fn && "connected an empty function");
    return add(ObjectId{}, [f = std::move(fn)](Object*, Args... args) { f(args...); });
  }

  // Disconnects every listener bound to `owner`.
  void disconnect(const Object& owner) {
    const ObjectId id = owner.objectId();
    for (auto& entry : listeners_) {
      if (entry->owner == id) entry->connected = false;
    }
    dirty_ = true;
    if (depth_ == 0) compact();
  }

  void disconnectAll() {
    for (auto& entry : listeners_) entry->connected = false;
    dirty_ = true;
    if (depth_ == 0) compact();
  }

  void emit(Args... args) {
    // Entries live on the heap, so connecting during a call (which may grow the
    // list) never moves the listener that is running.
    const std::size_t count = listeners_.size();
    ++depth_;
    struct Leave {
      Signal& signal;
      ~Leave() {
        if (--signal.depth_ == 0 && signal.dirty_) signal.compact();
      }
    } leave{*this};
    for (std::size_t i = 0; i < count; ++i) {
      Entry* entry = listeners_[i].get();
      if (!entry->connected) {
        dirty_ = true;
        continue;
      }
      Object* owner = nullptr;
      if (entry->owner) {
        owner = ObjectRegistry::instance().get(entry->owner);
        if (!owner) {
          entry->connected = false;  // the owner is gone: never again
          dirty_ = true;
          continue;
        }
      }
      entry->call(owner, args...);
    }
  }

  // Live listeners (connected, owner alive).
  std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const auto& entry) { return entry->live(); }));
  }
  bool empty() const { return size() == 0; }

  // Re-points listeners whose owner lies inside a copied hierarchy at the copy
  // (called from the remapReferences of a copied component).
  void remapOwners(const ObjectRemap& remap) {
    for (auto& entry : listeners_) {
      if (!entry->owner) continue;
      if (const ObjectId mapped = remap.map(entry->owner)) entry->owner = mapped;
    }
  }

 private:
  struct Entry : detail::ListenerState {
    std::function<void(Object*, Args...)> call;
  };

  Connection add(ObjectId owner, std::function<void(Object*, Args...)> call) {
    // Sweep disconnected entries before the list grows, so a signal that is
    // connected and disconnected without emits stays small.
    if (depth_ == 0 && listeners_.size() == listeners_.capacity()) compact();
    auto entry = std::make_shared<Entry>();
    entry->owner = owner;
    entry->call = std::move(call);
    listeners_.push_back(entry);
    return Connection(std::weak_ptr<detail::ListenerState>(entry));
  }

  void compact() {
    dirty_ = false;
    std::erase_if(listeners_, [](const auto& entry) { return !entry->live(); });
  }

  void copyFrom(const Signal& other) {
    for (const auto& entry : other.listeners_) {
      if (!entry->live()) continue;
      auto copy = std::make_shared<Entry>();
      copy->owner = entry->owner;
      copy->call = entry->call;
      listeners_.push_back(std::move(copy));
    }
  }

  std::vector<std::shared_ptr<Entry>> listeners_;
  std::uint32_t depth_ = 0;  // emits in progress
  bool dirty_ = false;       // some entry may be dead: compact when no emit runs
};

}  // namespace engine
