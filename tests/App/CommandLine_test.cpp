/*
 * Feeds argument lists to ParseCommandLine and checks either the Options it returns or the
 * UsageError it throws. One test fills a wide set of fields from a single long list, then parses
 * an empty list for the defaults. The other walks a table of faulty lists and compares how each
 * message begins. Each parse returns its own Options, so no case depends on an earlier one.
 */
#include "App/CommandLine.h"

#include <gtest/gtest.h>

namespace zudav {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const Options o = ParseCommandLine({"--headless", "--scene", "ArabaKazasıKötüSon", "--frames", "300", "--dt", "0.02",
                                      "--seed", "42", "--prefs", "p.json", "--script", "s.txt", "--watch", "Scene.name",
                                      "--watch", "Time.timeScale", "--events", "--bench", "--assets", "A", "--size",
                                      "640x480", "--console", "--debug"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "ArabaKazasıKötüSon");
  EXPECT_EQ(o.frames, 300u);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.prefs, "p.json");
  EXPECT_EQ(o.script, "s.txt");
  // A repeated --watch adds to the list, and the paths keep the order they were given in.
  EXPECT_EQ(o.watches, (std::vector<std::string>{"Scene.name", "Time.timeScale"}));
  EXPECT_TRUE(o.events);
  EXPECT_TRUE(o.bench);
  EXPECT_EQ(o.assets, "A");
  EXPECT_EQ(o.size, std::make_pair(640, 480));
  EXPECT_TRUE(o.console);
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(ParseCommandLine({"--autoplay", "--games", "5"}).games, 5u);

  const Options play = ParseCommandLine({});
  EXPECT_FALSE(play.headless);
  EXPECT_EQ(play.scene, "Warning") << "the game starts at its warning screen";
  // Unset means no frame count was given. That is distinct from 0, which the parser refuses.
  EXPECT_FALSE(play.frames);
  EXPECT_FLOAT_EQ(play.dt, 1.0f / 60);
  EXPECT_FALSE(play.console || play.debug) << "a player sees neither the console nor the debug panel";
  // Of two contradicting window options the later one wins, so both orders are tried.
  EXPECT_TRUE(ParseCommandLine({"--windowed", "--fullscreen"}).fullscreen);
  EXPECT_FALSE(ParseCommandLine({"--fullscreen", "--windowed"}).fullscreen);
  EXPECT_EQ(ParseCommandLine({"--scene", "S", "--frames", "3", "--screenshot", "x.png"}).screenshot, "x.png");
}

TEST(CommandLine, BadArgumentsAreNamed) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--frames"}, "--frames expects a value"},
      {{"--frames", "ten"}, "--frames expects a number, not \"ten\""},
      {{"--frames", "0"}, "--frames expects at least 1"},
      {{"--frames", "-3"}, "--frames expects a number"},
      {{"--dt", "0"}, "--dt expects a number of seconds above 0"},
      {{"--dt", "nan"}, "--dt expects a number"},
      {{"--seed", "1.5"}, "--seed expects a number"},
      {{"--size", "640"}, "--size expects WIDTHxHEIGHT"},
      {{"--size", "0x480"}, "--size must be between"},
      {{"--size", "640x99999"}, "--size must be between"},
      {{"--scene", ""}, "--scene expects a scene name"},
      {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
      {{"--sceen", "MainMenu"}, "unknown argument \"--sceen\""},
      {{"MainMenu"}, "unknown argument \"MainMenu\""},
      {{"--autoplay", "--games", "0"}, "--games expects at least 1"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    try {
      ParseCommandLine(arguments);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      // rfind from position 0 matches only at the start, so a table entry may stop early:
      // "--frames expects a number" also accepts a message that goes on to quote "-3".
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace zudav
