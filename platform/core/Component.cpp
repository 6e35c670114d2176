/*
 * Ties a component to the engine services it depends on: enable changes are passed to World, and
 * routines are started and stopped through Routines with this component as their owner.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/routine/Routine.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::Get().OnEnabledChanged(this);
}

// Unregistered types fall back to the demangled C++ name. The demangler allocates its buffer with
// malloc, hence the free, which also accepts null.
std::string Component::TypeName() const {
  if (const ComponentType* t = ComponentRegistry::Find(typeid(*this))) return t->name;
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string n = status == 0 && d ? d : typeid(*this).name();
  std::free(d);
  return n;
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

void Component::StopAllRoutines() { Routines::StopAllOf(this); }

}  // namespace engine
