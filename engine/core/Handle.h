// Handles that cannot dangle. Every GameObject and Component registers in one
// process-wide slot table; a handle is a slot index plus the slot's generation
// at the time it was taken, so a handle to something destroyed reads as null
// instead of pointing at freed or reused memory.
//
// The table belongs to the main thread (the thread that created the latest
// World, or else the first thread that registered an object). Builds with
// assertions (NDEBUG unset) check on every Handle::get() that it is called on
// that thread and that the object really is of the handle's type.
#pragma once

#include <cassert>
#include <cstdint>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
  std::uint32_t index = 0;  // 0 is never a live slot
  std::uint32_t generation = 0;
  friend constexpr bool operator==(const ObjectId&, const ObjectId&) = default;
  explicit constexpr operator bool() const { return index != 0; }
};

class ObjectRegistry {
 public:
  static ObjectRegistry& instance();

  ObjectId add(Object* object);
  void remove(ObjectId id);
  Object* get(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  std::size_t liveCount() const { return live_; }

  // The thread handles may be used on (see above).
  void setMainThread(std::thread::id thread) { mainThread_ = thread; }
  bool onMainThread() const {
    return mainThread_ == std::thread::id{} || mainThread_ == std::this_thread::get_id();
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_{Slot{}};
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
  std::thread::id mainThread_;
};

// The common base of everything a handle can refer to.
class Object {
 public:
  Object() : id_(ObjectRegistry::instance().add(this)) {}
  Object(const Object&) : Object() {}                 // a copy is a new object
  Object& operator=(const Object&) { return *this; }  // identity is not assigned
  virtual ~Object() { ObjectRegistry::instance().remove(id_); }
  ObjectId objectId() const { return id_; }

 private:
  ObjectId id_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->objectId() : ObjectId{}) {}
  Handle(T& object) : Handle(&object) {}
  template <class U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : id_(other.id()) {}

  T* get() const {
    const ObjectRegistry& registry = ObjectRegistry::instance();
    assert(registry.onMainThread() && "handle used off the main thread");
    Object* object = registry.get(id_);
    if (!object) return nullptr;
#ifndef NDEBUG
    // The exact type is the common case and cheap to compare; a base class
    // needs the full cast.
    assert((typeid(*object) == typeid(T) || dynamic_cast<T*>(object)) && "handle to an object of another type");
#endif
    return static_cast<T*>(object);
  }
  T* operator->() const {
    T* object = get();
    assert(object && "dereferenced a null or destroyed handle");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

  // Re-points the handle (used when a copied hierarchy maps references to its copies).
  static Handle fromId(ObjectId id) {
    Handle h;
    h.id_ = id;
    return h;
  }

 private:
  ObjectId id_;
};

// Maps objects of a template hierarchy to their copies while instantiating.
class ObjectRemap {
 public:
  virtual ~ObjectRemap() = default;
  // The copy of `original`, or a null id when it lies outside the copied hierarchy.
  virtual ObjectId map(ObjectId original) const = 0;
  template <class T>
  void apply(Handle<T>& handle) const {
    ObjectId mapped = map(handle.id());
    if (mapped) handle = Handle<T>::fromId(mapped);
  }
};

}  // namespace engine
