// Component basics: the owner's world and routines.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace engine {

// Passes routine calls to the world's routine list with this component as owner; world()
// dereferences owner_, so the component must be attached before these calls.
Component::~Component() = default;

World& Component::world() const { return owner_->world(); }

RoutineHandle Component::startRoutine(Routine routine) {
  return world().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() { world().routines().stopOwnedBy(*this); }

}  // namespace engine
