/*
 * Records in a routine's promise what it waits for, which the scheduler reads to decide when to
 * resume it. Timed waits store an absolute deadline; awaiting another routine starts that one at
 * once and stores its id. An exception that escapes a routine is logged, after which the routine
 * counts as done.
 */
#include "Platform/Core/Routine.h"

#include <exception>
#include <stdexcept>

#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

namespace zudav {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("Routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Exception("Routine stopped by an unknown exception");
  }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  Component* owner = parent.promise().owner;
  RoutineHandle h = Engine::Current().routines().Start(*owner, child);
  // A refused start returns id 0, which no entry has, so the parent carries on then too.
  if (!Engine::Current().routines().IsRunning(h.id)) return false;  // ended at once: carry on
  parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, h.id};
  return true;
}

namespace detail {
template <RoutineWait::Kind K>
void SimpleWait<K>::await_suspend(Routine::Handle h) const noexcept {
  RoutineWait& w = h.promise().wait;
  w.kind = K;
  if constexpr (K == RoutineWait::Kind::Seconds) w.until = Time::time + seconds;
  if constexpr (K == RoutineWait::Kind::RealSeconds) w.until = Time::realtimeSinceStartup + seconds;
}
// The template's body is visible only here, so each kind in use must be instantiated here or
// linking fails.
template struct SimpleWait<RoutineWait::Kind::NextFrame>;
template struct SimpleWait<RoutineWait::Kind::EndOfFrame>;
template struct SimpleWait<RoutineWait::Kind::Seconds>;
template struct SimpleWait<RoutineWait::Kind::RealSeconds>;
}  // namespace detail

}  // namespace zudav
