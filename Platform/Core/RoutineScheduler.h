#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class Component;
class SceneObject;

class RoutineScheduler {
 public:
  enum class Phase { AfterUpdate, EndOfFrame };
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine::Handle routine);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Component& owner);
  void StopOnObject(const SceneObject& object);
  // Routines started after a phase's pass count as started in that phase, until the next frame.
  void BeginFrame() { currentPhase_ = Phase::AfterUpdate; }
  void Resume(Phase phase);
  bool IsRunning(uint64_t id) const;
  size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id;
    Ref<Component> owner;
    const SceneObject* object;
    Routine::Handle handle;
    uint64_t frame;      // frame of the last suspension
    Phase phase;         // phase of the last suspension
    bool stopped = false;
  };
  bool Ready(const Entry& e, Phase phase) const;
  // Runs the routine to its next wait; false when it ended.
  bool Advance(Entry& e, Phase phase);
  void ResumeParentsOf(uint64_t child, Phase phase);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  Phase currentPhase_ = Phase::AfterUpdate;
  Entry* running_ = nullptr;
  bool needsSweep_ = false;
};

}  // namespace zudav
