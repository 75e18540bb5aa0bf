/*
 * Passes a component's requests on to its object and to the current engine. The accessors follow
 * object_, so they need an attached component.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

EnabledFlag& EnabledFlag::operator=(bool value) {
  if (value_ == value) return *this;
  value_ = value;
  // Without an object or an engine the value is just stored.
  if (owner_ && owner_->object_ && Engine::HasCurrent()) Engine::Current().Refresh(*owner_);
  return *this;
}

// The copy's flag must point at the copy; writing value_ directly avoids a Refresh.
Component::Component(const Component& other) : Object(other), enabled(this) { enabled.value_ = other.enabled.value_; }

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name; }
const std::string& Component::tag() const { return object_->tag; }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().routines().Start(*this, routine.Release());
}
void Component::StopRoutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }
void Component::StopAllRoutines() { Engine::Current().routines().StopOwnedBy(*this); }

}  // namespace zudav
