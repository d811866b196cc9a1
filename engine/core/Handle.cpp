// The process-wide slot table behind handles.
#include "engine/core/Handle.h"

namespace engine {

// Gives each registered object a numbered slot, reusing freed ones first, so that handles can be
// checked by slot and generation.
ObjectRegistry& ObjectRegistry::instance() {
  static ObjectRegistry registry;
  return registry;
}

ObjectId ObjectRegistry::add(Object* object) {
  if (mainThread_ == std::thread::id{}) mainThread_ = std::this_thread::get_id();
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  slot.object = object;
  ++live_;
  return ObjectId{index, slot.generation};
}

void ObjectRegistry::remove(ObjectId id) {
  if (!id || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  // Removing id {5, 2} raises slot 5 to generation 3; a repeated removal then mismatches here, so
  // the slot is not freed twice.
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  ++slot.generation;  // every handle taken so far now reads null
  free_.push_back(id.index);
  --live_;
}

}  // namespace engine
