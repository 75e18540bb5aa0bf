/*
 * Drives routines from first step to end: Start runs one to its first wait, and Resume walks the
 * list for a phase and advances those whose wait is over. Ended or stopped entries are only
 * marked, and Sweep erases them later, because a resumed routine may start or stop others during
 * the walk. The scheduler owns each coroutine frame passed to Start, including one it refuses.
 */
#include "Platform/Core/RoutineScheduler.h"

#include <algorithm>

#include "Platform/Core/Component.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"

namespace zudav {
namespace {
// Waits count from the frame clock; a sliver of slack keeps sums of frame times from missing a frame.
constexpr double kTimeSlack = 1e-7;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine::Handle routine) {
  if (!routine) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("A routine cannot start on \"" + owner.name() + "\": the object is inactive");
    routine.destroy();
    return {};
  }
  routine.promise().owner = &owner;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, Ref<Component>(&owner), &owner.gameObject(), routine,
                                             Time::frameCount, currentPhase_});
  // Entries are held by pointer, so e stays valid when a nested Start grows entries_.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  const uint64_t id = e.id;
  if (!Advance(e, currentPhase_)) needsSweep_ = true;
  return RoutineHandle{id};
}

bool RoutineScheduler::Advance(Entry& e, Phase phase) {
  // Saved and restored because a resumed routine can start another, which nests a second Advance
  // inside this one.
  Entry* previous = running_;
  running_ = &e;
  e.handle.promise().wait = RoutineWait{};
  e.handle.resume();
  running_ = previous;
  if (e.stopped || e.handle.done()) {
    e.handle.destroy();
    e.handle = {};
    e.stopped = true;
    ResumeParentsOf(e.id, phase);
    return false;
  }
  e.frame = Time::frameCount;
  e.phase = phase;
  return true;
}

// A routine that waits for a nested one goes on the moment that one ends, in the same phase.
void RoutineScheduler::ResumeParentsOf(uint64_t child, Phase phase) {
  // Indexed against the current size, as advancing a parent may append entries and invalidate
  // iterators.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& parent = *entries_[i];
    if (parent.stopped || !parent.handle) continue;
    const RoutineWait& w = parent.handle.promise().wait;
    if (w.kind == RoutineWait::Kind::Child && w.child == child && !Advance(parent, phase)) needsSweep_ = true;
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e->id == id && !e->stopped; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id != handle.id || e->stopped) continue;
    e->stopped = true;
    needsSweep_ = true;
    // A routine that stops itself is still executing, so its frame cannot be destroyed yet;
    // Advance frees it once it suspends or returns.
    if (running_ != e.get()) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner.get() == &owner && !e->stopped) Stop(RoutineHandle{e->id});
}

void RoutineScheduler::StopOnObject(const SceneObject& object) {
  for (auto& e : entries_)
    if (e->object == &object && !e->stopped) Stop(RoutineHandle{e->id});
}

bool RoutineScheduler::Ready(const Entry& e, Phase phase) const {
  const RoutineWait& w = e.handle.promise().wait;
  const bool laterFrame = Time::frameCount > e.frame;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return phase == Phase::AfterUpdate && laterFrame;
    case RoutineWait::Kind::Seconds:
      return phase == Phase::AfterUpdate && laterFrame && Time::time + kTimeSlack >= w.until;
    case RoutineWait::Kind::RealSeconds:
      return phase == Phase::AfterUpdate && laterFrame && Time::realtimeSinceStartup + kTimeSlack >= w.until;
    case RoutineWait::Kind::EndOfFrame:
      // A wait begun in the AfterUpdate phase can end in the same frame, but one begun in the
      // EndOfFrame phase needs a later frame, so a loop on EndOfFrame runs once a frame.
      return phase == Phase::EndOfFrame && (laterFrame || e.phase == Phase::AfterUpdate);
    case RoutineWait::Kind::Child:
      // Covers a suspended child ended by Stop, which does not wake its parent: the parent's next
      // pass finds it gone.
      return !IsRunning(w.child);
  }
  return false;
}

void RoutineScheduler::Resume(Phase phase) {
  currentPhase_ = phase;
  // Fixed up front: entries appended during this pass have already run to their first wait in
  // Start and are not visited until a later pass.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    if (!e.owner) {  // its component is gone
      Stop(RoutineHandle{e.id});
      continue;
    }
    if (Ready(e, phase) && !Advance(e, phase)) needsSweep_ = true;
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (!needsSweep_ || running_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->stopped; }),
                 entries_.end());
  needsSweep_ = false;
}

}  // namespace zudav
