#pragma once
// Routines: C++20 coroutines started on a component. Starting one runs it at once up to its first
// wait; the frame loop resumes it when the wait is over.
#include <cstdint>
#include <exception>

#include "Platform/Core/Coroutine.h"

namespace zudav {

class Component;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Child };
  Kind kind = Kind::None;
  double until = 0;    // Seconds: game time; RealSeconds: real time
  uint64_t child = 0;  // Child: the routine waited for
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Component* owner = nullptr;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await OtherRoutine()` runs the other routine on the same component and waits for its end.
  struct ChildAwaiter {
    Handle child;
    uint64_t childId = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {
template <RoutineWait::Kind K>
struct SimpleWait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::SimpleWait<RoutineWait::Kind::NextFrame> {};
struct EndOfFrame : detail::SimpleWait<RoutineWait::Kind::EndOfFrame> {};
struct WaitSeconds : detail::SimpleWait<RoutineWait::Kind::Seconds> {
  explicit WaitSeconds(double s) { seconds = s; }
};
struct WaitRealSeconds : detail::SimpleWait<RoutineWait::Kind::RealSeconds> {
  explicit WaitRealSeconds(double s) { seconds = s; }
};

}  // namespace zudav
