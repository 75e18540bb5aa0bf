/*
 * Checks when a routine resumes and what stops it. Routines are coroutines started on a Host
 * component; they run at once up to their first wait and then resume as world.Step() advances
 * frames. Notes stamped with the frame number, or a counter of resumptions, show where each one
 * got to. The notes and counters are passed by reference, so they have to outlive the routine's
 * last resumption.
 */
#include "Platform/Core/Routine.h"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Core/Time.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

using Calls = std::vector<std::string>;

void Note(Calls& out, const std::string& what) { out.push_back(what + "@" + std::to_string(Time::frameCount)); }

// Notes its hooks, so a routine's resumption can be placed within its frame.
struct Host : Component {
  Calls* out = nullptr;
  void Update() override { Note(*out, "Update"); }
  void LateUpdate() override { Note(*out, "LateUpdate"); }
};

// Notes before and after one wait. The wait comes as a function passed by value, so the coroutine
// keeps its own copy while suspended.
Routine Twice(Calls& out, std::function<Routine()> wait) {
  Note(out, "first");
  co_await wait();
  Note(out, "second");
}

// These overloads wrap the different wait types in a Routine, giving the test table one common
// type. As a result each wait in Twice is itself a nested routine.
Routine Await(NextFrame w) { co_await w; }
Routine Await(EndOfFrame w) { co_await w; }
Routine Await(WaitSeconds w) { co_await w; }
Routine Await(WaitRealSeconds w) { co_await w; }

Routine Child(Calls& out) {
  Note(out, "child");
  co_await NextFrame{};
  Note(out, "child again");
  co_await NextFrame{};
  Note(out, "child ends");
}

Routine Parent(Calls& out) {
  Note(out, "parent");
  co_await Child(out);
  Note(out, "parent again");
}

// Never ends by itself. The count is 1 after the start and grows by one with each frame in which
// the routine is resumed.
Routine Counter(int& count) {
  for (;;) {
    ++count;
    co_await NextFrame{};
  }
}

// A world with one Host that writes into this object's own calls. The Host keeps a pointer to that
// member, so a Scene1 has to stay where it was built.
struct Scene1 {
  test::TestWorld world;
  Calls calls;
  Host* host;
  Scene1() {
    host = &world.scene().CreateObject("host").AddComponent<Host>();
    host->out = &calls;
  }
  // Only what happened from the frame after the routine started on, without the host's own notes
  // unless asked for.
  Calls Filtered(bool withHooks) const {
    Calls out;
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    // LateUpdate needs its own check because it does not begin with Update.
    for (auto& c : calls)
      if (withHooks || (c.rfind("Update", 0) != 0 && c.rfind("LateUpdate", 0) != 0)) out.push_back(c);
    return out;
  }
};

// Frames last 0.25 s, so a wait of 0.5 s begun after frame 1 is used up by frames 2 and 3 and ends
// at @3. Six further frames leave ample room for a wait that should end, so a missing second note
// means it never did.
TEST(Routine, WaitsAtTimeScaleOneAndZero) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<Routine()> wait;
    Calls expected;  // frames of 0.25 s; started between frames 1 and 2
  };
  const std::vector<Case> cases = {
      {"next frame", 1, [] { return Await(NextFrame{}); }, {"first@1", "second@2"}},
      {"next frame, time stopped", 0, [] { return Await(NextFrame{}); }, {"first@1", "second@2"}},
      {"0.5 scaled seconds", 1, [] { return Await(WaitSeconds{0.5}); }, {"first@1", "second@3"}},
      {"no seconds still waits a frame", 1, [] { return Await(WaitSeconds{0}); }, {"first@1", "second@2"}},
      {"scaled seconds never pass while time stands still", 0, [] { return Await(WaitSeconds{0.5}); }, {"first@1"}},
      {"0.5 real seconds while time stands still", 0, [] { return Await(WaitRealSeconds{0.5}); }, {"first@1", "second@3"}},
      {"end of frame", 1, [] { return Await(EndOfFrame{}); }, {"first@1", "second@2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene1 s;
    Time::timeScale = c.timeScale;
    s.world.Step(1, 0.25f);
    s.host->StartRoutine(Twice(s.calls, c.wait));
    s.world.Step(6, 0.25f);
    EXPECT_EQ(s.Filtered(false), c.expected);
  }
}

TEST(Routine, ResumesAfterUpdateOrAtTheEndOfTheFrame) {
  Scene1 s;
  s.world.Step();
  s.calls.clear();
  s.host->StartRoutine(Twice(s.calls, [] { return Await(NextFrame{}); }));
  s.host->StartRoutine(Twice(s.calls, [] { return Await(EndOfFrame{}); }));
  s.world.Step();
  // Both routines start between frames, hence the two notes @1. In frame 2 the first resumes
  // between Update and LateUpdate, the second only after LateUpdate.
  EXPECT_EQ(s.calls, (Calls{"first@1", "first@1", "Update@2", "second@2", "LateUpdate@2", "second@2"}));
}

TEST(Routine, EndOfFrameStartedDuringUpdateResumesThatFrame) {
  test::TestWorld world;
  Calls calls;
  struct Starter : Component {
    Calls* out;
    void Update() override {
      // Starting inside Update leaves the end of that same frame still to come, so the wait ends
      // at @2. The frame check prevents another start in frame 3.
      if (Time::frameCount == 2) StartRoutine(Twice(*out, [] { return Await(EndOfFrame{}); }));
    }
  };
  world.scene().CreateObject("s").AddComponent<Starter>().out = &calls;
  world.Step(3);
  EXPECT_EQ(calls, (Calls{"first@2", "second@2"}));
}

TEST(Routine, NestedRoutineRunsToItsEndBeforeItsParentGoesOn) {
  Scene1 s;
  s.world.Step();
  s.host->StartRoutine(Parent(s.calls));
  s.world.Step(4);
  // Parent and child both begin inside StartRoutine. The child's two waits end in frames 2 and 3,
  // and the parent continues in frame 3 itself, without losing a frame on the way back.
  EXPECT_EQ(s.Filtered(true), (Calls{"Update@1", "LateUpdate@1", "parent@1", "child@1", "Update@2", "child again@2", "LateUpdate@2", "Update@3",
                                     "child ends@3", "parent again@3", "LateUpdate@3", "Update@4", "LateUpdate@4",
                                     "Update@5", "LateUpdate@5"}));
}

// At the action the count is 3: one for the start and one each for frames 1 and 2. A routine that
// survives reaches 7 after four more frames, and one stopped at once stays at 3. Disabling the
// component leaves the routine running, whereas destroying it ends the routine after one more
// resumption.
TEST(Routine, StopsWithItsObjectButNotWithItsComponent) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&, Host&, RoutineHandle)> act;  // between frames 2 and 3
    int count;  // resumptions after 6 frames; the routine counts once at its start and once a frame
  };
  const std::vector<Case> cases = {
      {"component disabled", [](auto&, Host& h, auto) { h.enabled = false; }, 7},
      {"object deactivated", [](SceneObject& o, auto&, auto) { o.SetActive(false); }, 3},
      {"parent deactivated", [](SceneObject& o, auto&, auto) { o.transform().parent()->gameObject().SetActive(false); }, 3},
      // Destroyed things last until the end of the frame, so it runs once more.
      {"object destroyed", [](SceneObject& o, auto&, auto) { Destroy(o); }, 4},
      {"component destroyed", [](auto&, Host& h, auto) { Destroy(h); }, 4},
      {"StopRoutine", [](auto&, Host& h, RoutineHandle r) { h.StopRoutine(r); }, 3},
      {"StopAllRoutines", [](auto&, Host& h, auto) { h.StopAllRoutines(); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld world;
    SceneObject& parent = world.scene().CreateObject("parent");
    SceneObject& o = world.scene().CreateObject("o", &parent.transform());
    const Ref<SceneObject> object(&o);
    Host& host = o.AddComponent<Host>();
    Calls ignored;
    host.out = &ignored;
    int count = 0;
    const RoutineHandle handle = host.StartRoutine(Counter(count));
    EXPECT_EQ(count, 1) << "runs at once up to its first wait";
    world.Step(2);
    c.act(o, host, handle);
    world.Step(2);
    // Coming back does not bring a stopped routine back.
    parent.SetActive(true);
    // The object may have been destroyed by the action, so it is reached through the Ref and not
    // through o, which would then dangle.
    if (object) object->SetActive(true);
    world.Step(2);
    EXPECT_EQ(count, c.count);
  }
}

TEST(Routine, CannotStartOnAnInactiveObject) {
  test::TestWorld world;
  SceneObject& o = world.scene().CreateObject("o");
  Host& host = o.AddComponent<Host>();
  o.SetActive(false);
  int count = 0;
  // The returned handle tests as false, and the body does not run even up to its first wait, so
  // the count stays 0.
  EXPECT_FALSE(host.StartRoutine(Counter(count)));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
}

}  // namespace
}  // namespace zudav
