#include "App/Bot/Bot.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "App/Bot/BotInput.h"
#include "App/Session.h"
#include "Platform/Core/Log.h"
#include "support/TempDirectory.h"

namespace zudav {
namespace {

std::vector<Json> Lines(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::vector<Json> lines;
  std::string line;
  for (int c; (c = std::fgetc(file)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(Json::parse(line));
    line.clear();
  }
  return lines;
}

// What the bot's hands leave with the device for each frame, as the device would apply it.
struct Recorder : InputFeed {
  std::map<KeyCode, bool> keys;
  uint64_t now = 0;
  void SetKey(KeyCode key, bool down) override { keys[key] = down; }
  void SetButton(InputButton, bool) override {}
  void SetAxis(InputAxis, float) override {}
  void SetPointer(Vector2) override {}
  void Touch(int64_t, TouchPhase, Vector2) override {}
  uint64_t frame() const override { return now; }
};

TEST(BotInput, ATapIsLetGoOfEvenWhenEverythingIsReleasedInBetween) {
  ScriptedInputDevice device;
  BotInput hands(device, false);
  Recorder feed;
  hands.Tap(KeyCode::Space);
  hands.Hold(KeyCode::W, true);
  hands.Send(1);
  feed.now = 1;
  device.Poll(feed);
  EXPECT_TRUE(feed.keys[KeyCode::Space]);
  EXPECT_TRUE(feed.keys[KeyCode::W]);
  // A new screen comes up while the tap is still down: nothing may stay pressed.
  hands.ReleaseAll();
  hands.Send(2);
  feed.now = 2;
  device.Poll(feed);
  EXPECT_FALSE(feed.keys[KeyCode::Space]);
  EXPECT_FALSE(feed.keys[KeyCode::W]);
}

struct Played {
  std::optional<Json> game;
  std::vector<std::string> scenes, errors;
};

// A headless autoplayed run of at most this many frames, or until the game quits.
Played Play(Options options, int frames) {
  options.headless = true;
  options.autoplay = true;
  options.events = true;
  std::FILE* out = std::tmpfile();
  Log::SetEchoToStderr(false);
  {
    Session session(options, out);
    for (int frame = 0; frame < frames && !session.quitRequested(); ++frame) session.Frame(1.0f / 60);
    session.Finish();
  }
  Log::SetEchoToStderr(true);
  Played played;
  for (const Json& line : Lines(out)) {
    if (line.contains("bot")) played.game = line["bot"];
    if (line.value("event", "") == "scene") played.scenes.push_back(line["name"]);
    if (line.value("event", "") == "log" && line["level"] != "warning" && line["level"] != "info")
      played.errors.push_back(line["message"]);
  }
  std::fclose(out);
  return played;
}

// The bot plays a story game from the warning screen for three minutes of game time: it must get
// through the menus into the chase, with no error logged, a teacher that never stands still for
// long while it may chase, and a player never held for good.
TEST(Bot, PlaysAStoryGameFromTheFirstScreenIntoTheChase) {
  test::TempDirectory dir;
  Options options;
  options.seed = 7;
  options.prefs = dir / "prefs.json";
  const Played played = Play(options, 3 * 60 * 60);
  ASSERT_TRUE(played.game) << "no line for the game";
  const Json& game = *played.game;
  EXPECT_EQ(played.errors, std::vector<std::string>{});
  ASSERT_GE(played.scenes.size(), 3u);
  EXPECT_EQ(played.scenes[0], "Warning");
  EXPECT_EQ(played.scenes[1], "MainMenu");
  EXPECT_EQ(played.scenes[2], "School");
  EXPECT_EQ(game["mode"], "story");
  EXPECT_GE(game["notebooks"].get<int>(), 3) << game.dump();
  EXPECT_LE(game["teacher_still_longest"].get<float>(), 10) << game.dump();
  EXPECT_LT(game["held_longest"].get<float>(), 30) << game.dump();
}

// Through the on-screen touch controls alone (taps on the menus, the stick, a dragging finger, the
// take button), the bot gets into the school and collects notebooks there as with the keys.
TEST(Bot, PlaysByTouchFromTheFirstScreen) {
  test::TempDirectory dir;
  Options options;
  options.seed = 7;
  options.prefs = dir / "prefs.json";
  options.touchBot = true;
  const Played played = Play(options, 2 * 60 * 60);
  ASSERT_TRUE(played.game) << "no line for the game";
  EXPECT_EQ(played.errors, std::vector<std::string>{});
  ASSERT_GE(played.scenes.size(), 3u);
  EXPECT_EQ(played.scenes[2], "School");
  EXPECT_GE((*played.game)["notebooks"].get<int>(), 3) << played.game->dump();
  EXPECT_LT((*played.game)["held_longest"].get<float>(), 30) << played.game->dump();
}

// With the count set to one short of all notebooks before the chase, the bot takes the last one
// and plays the finale out: the three exits, then out through the fourth, past the car.
TEST(Bot, PlaysTheFinaleOutThroughTheLastExit) {
  test::TempDirectory dir;
  Options options;
  options.seed = 3;
  options.prefs = dir / "prefs.json";
  options.script = dir / "finale.txt";
  std::FILE* script = std::fopen(options.script.c_str(), "w");
  std::fputs("1500 set \"Game Controller/GameControllerScript.notebooks\" 29\n", script);
  std::fclose(script);
  const Played played = Play(options, 5 * 60 * 60);
  ASSERT_TRUE(played.game) << "no line for the game";
  EXPECT_EQ(played.errors, std::vector<std::string>{});
  EXPECT_EQ((*played.game)["outcome"], "won") << played.game->dump();
  EXPECT_EQ(played.scenes.back(), "Results");
}

// The game closes itself at some ends (a won game, the secret hallway's): a bot with games left
// starts it again from the warning screen, on the next seed, with the frames it has left.
TEST(Bot, StartsTheGameAgainWhenItClosedItselfWithGamesLeft) {
  test::TempDirectory dir;
  Options options;
  options.headless = true;
  options.autoplay = true;
  options.scene = "Secret";
  options.games = 2;
  options.frames = 100000;
  options.seed = 3;
  options.prefs = dir / "prefs.json";
  std::FILE* out = std::tmpfile();
  Log::SetEchoToStderr(false);
  std::optional<Options> next;
  uint64_t frames = 0;
  {
    Session session(options, out);
    for (; frames < 60 * 60 && !session.quitRequested(); ++frames) session.Frame(1.0f / 60);
    EXPECT_TRUE(session.quitRequested()) << "the figure at the end of the hallway closes the game";
    next = session.NextStart();
    session.Finish();
  }
  Log::SetEchoToStderr(true);
  std::fclose(out);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->scene, "Warning");
  EXPECT_EQ(next->games, 2u) << "no game was played yet";
  EXPECT_EQ(next->seed, 3u);
  EXPECT_EQ(next->framesBefore, frames);
  EXPECT_EQ(next->frames, 100000 - frames);
}

}  // namespace
}  // namespace zudav
