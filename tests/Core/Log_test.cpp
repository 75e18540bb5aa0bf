/*
 * Follows log messages from the call to the hooks, and from a throwing component to the log.
 * Hooked collects what a hook receives, while TestWorld keeps its own log that the other tests
 * count and read.
 */
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TestWorld.h"

namespace zudav {
namespace {

struct Entry {
  std::string message, trace;
  LogType type;
};

// Listens for as long as it lives. The hook captures this, so an instance must not be copied or
// moved, and entries is declared before id so that the list exists before the hook is added.
struct Hooked {
  std::vector<Entry> entries;
  int id;
  Hooked() : id(Log::AddHook([this](const std::string& m, const std::string& t, LogType type) { entries.push_back({m, t, type}); })) {}
  ~Hooked() { Log::RemoveHook(id); }
};

TEST(Log, EveryMessageReachesTheHookWithItsTypeAndErrorsWithAStackTrace) {
  test::TestWorld world;
  Hooked hook;
  Log::Info("info");
  Log::Warning("warning");
  Log::Error("error");
  Log::Exception("exception");
  ASSERT_EQ(hook.entries.size(), 4u);
  const LogType types[] = {LogType::Info, LogType::Warning, LogType::Error, LogType::Exception};
  const char* names[] = {"info", "warning", "error", "exception"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(hook.entries[i].message, names[i]);
    EXPECT_EQ(hook.entries[i].type, types[i]);
    EXPECT_STREQ(LogTypeName(types[i]), names[i]);
    // Info and Warning come first in the arrays, so i < 2 picks the types that carry no stack
    // trace.
    EXPECT_EQ(hook.entries[i].trace.empty(), i < 2) << names[i];
  }
  Log::RemoveHook(hook.id);
  Log::Error("unheard");
  EXPECT_EQ(hook.entries.size(), 4u);
}

// The warning logged inside the hook does not call the hook again, which would otherwise recurse
// without end. It does not reach the world's log either, so the count stays 0.
TEST(Log, AHookThatLogsDoesNotHearItself) {
  test::TestWorld world;
  int calls = 0;
  const int id = Log::AddHook([&](const std::string&, const std::string&, LogType) {
    ++calls;
    Log::Warning("from the hook");
  });
  Log::Error("once");
  Log::RemoveHook(id);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(world.CountLog(LogType::Warning), 0);
}

TEST(Log, AThrowingComponentIsReportedAsAnExceptionAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("broken door"); }
  };
  struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  test::TestWorld world;
  world.scene().CreateObject("Door").AddComponent<Thrower>();
  auto& counter = world.scene().CreateObject("Other").AddComponent<Counter>();
  world.Step(2);
  EXPECT_EQ(counter.updates, 2);
  // Two frames give two exceptions, so the thrower is still updated after its first failure. The
  // assertion stops the test here because back() needs a log that is not empty.
  ASSERT_EQ(world.CountLog(LogType::Exception), 2);
  EXPECT_NE(world.log().back().message.find("broken door"), std::string::npos);
  EXPECT_NE(world.log().back().message.find("\"Door\""), std::string::npos);
}

}  // namespace
}  // namespace zudav
