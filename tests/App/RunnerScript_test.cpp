/*
 * Checks runner scripts in three ways: what well-formed lines parse into, what the error says
 * about a malformed line, and what a script does to a world as frames run. The two parsing tests
 * hand text straight to ParseRunnerScript and look at the returned commands or the caught
 * ScriptError. The last test gives its text to a TestWorld, steps it frame by frame, and reads the
 * effects back through Input and the watched values.
 */
#include "App/RunnerScript.h"

#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(RunnerScript, ReadsEachCommand) {
  test::TestWorld world;  // paths are checked against the registry
  const auto commands = ParseRunnerScript(
      "# a walk to the door\n"
      "1 key LeftShift down   # run\n"
      "\n"
      "2 button Fire1 up\n"
      "3 axis \"Mouse X\" -2.5\n"
      "3 axis Forward 1\n"
      "4 pointer 640 360\n"
      "5 set Time.timeScale 0\n"
      "5 set \"Game Controller/Transform.position\" [1, 2, 3]\n"
      "6 call \"Speaker/AudioSource.Play\"\n"
      "6 call Behaviour/Transform.SetEnabled false\n"
      "7 watch Game Controller/Transform.position\n"
      "8 set Prefs.Note \"#not a comment\"\n"
      "9 touch 2 move 100.5 20\n",
      "walk.txt");
  // Fourteen lines of text less the comment and the blank one give twelve commands. It must be an
  // ASSERT, since the lines below index up to 11.
  ASSERT_EQ(commands.size(), 12u);
  EXPECT_EQ(commands[0].frame, 1u);
  EXPECT_EQ(commands[0].line, 2);
  // The action is a variant that holds input as a second variant. std::get throws on the wrong
  // alternative, so a misparsed kind fails the test here.
  const auto& key = std::get<KeyCommand>(std::get<InputCommand>(commands[0].action));
  EXPECT_EQ(key.key, KeyCode::LeftShift);
  EXPECT_TRUE(key.down);
  const auto& button = std::get<ButtonCommand>(std::get<InputCommand>(commands[1].action));
  EXPECT_EQ(button.button, InputButton::Fire1);
  EXPECT_FALSE(button.down);
  const auto& axis = std::get<AxisCommand>(std::get<InputCommand>(commands[2].action));
  EXPECT_EQ(axis.axis, InputAxis::MouseX);
  // -2.5 is exact in binary, so plain equality holds.
  EXPECT_EQ(axis.value, -2.5f);
  EXPECT_EQ(std::get<AxisCommand>(std::get<InputCommand>(commands[3].action)).axis, InputAxis::Forward);
  EXPECT_EQ(std::get<PointerCommand>(std::get<InputCommand>(commands[4].action)).position, Vector2(640, 360));
  EXPECT_EQ(std::get<SetCommand>(commands[5].action).value, 0);
  EXPECT_EQ(std::get<SetCommand>(commands[6].action).path.text(), "Game Controller/Transform.position");
  EXPECT_EQ(std::get<SetCommand>(commands[6].action).value, Json::array({1, 2, 3}));
  // A call without an argument carries null, which keeps it apart from the explicit false checked
  // next.
  EXPECT_TRUE(std::get<CallCommand>(commands[7].action).argument.is_null());
  EXPECT_EQ(std::get<CallCommand>(commands[8].action).argument, false);
  // This path has a space but no quotes in the script: watch takes the rest of its line as the
  // path. An axis name does need them, as the "Mouse X" cases show.
  EXPECT_EQ(std::get<WatchCommand>(commands[9].action).path.text(), "Game Controller/Transform.position");
  EXPECT_EQ(std::get<SetCommand>(commands[10].action).value, "#not a comment");
  const auto& touch = std::get<TouchCommand>(std::get<InputCommand>(commands[11].action));
  EXPECT_EQ(touch.finger, 2);
  EXPECT_EQ(touch.phase, TouchPhase::Move);
  EXPECT_EQ(touch.position, Vector2(100.5f, 20));
}

TEST(RunnerScript, ABadLineIsNamedWithWhatIsWrong) {
  test::TestWorld world;
  const std::pair<const char*, const char*> cases[] = {
      {"1 key Spacebar down", "unknown key name \"Spacebar\""},
      {"1 key space down", "unknown key name \"space\""},
      {"1 key Space", "expected down or up"},
      {"1 key Space pressed", "expected down or up, not \"pressed\""},
      {"1 key Space down now", "unexpected \"now\" at the end"},
      {"1 jump", "unknown command \"jump\""},
      {"1", "expected a command"},
      {"0 key A down", "frames count from 1"},
      {"-1 key A down", "expected a frame number"},
      {"one key A down", "expected a frame number, not \"one\""},
      {"1 button Jump down", "unknown button \"Jump\""},
      {"1 axis \"Mouse Y\" 1", "unknown axis \"Mouse Y\""},
      {"1 axis Mouse X 1", "unknown axis \"Mouse\""},
      {"1 axis Forward fast", "expected a number, not \"fast\""},
      {"1 axis \"Forward 1", "unterminated quotes"},
      {"1 pointer 10", "expected y"},
      {"1 touch 1 press 10 10", "expected down, move or up, not \"press\""},
      {"1 touch finger down 10 10", "expected a finger number, not \"finger\""},
      {"1 touch 1 up 10", "expected y"},
      {"1 set Time.timeScale", "expected a JSON value"},
      {"1 set Time.timeScale fast", "expected a value in JSON"},
      {"1 set Nothing.here 1", "no component type \"Nothing\""},
      {"1 set Transform.scale 1", "Transform has no field \"scale\""},
      {"1 call AudioSource.Explode", "AudioSource has no operation \"Explode\""},
      {"1 call AudioSource.Play {", "expected an argument in JSON"},
      {"1 watch", "expected a path"},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    try {
      // The header puts the bad line at 2, and the valid line after it shows that the error names
      // the faulty line and not the last one read.
      ParseRunnerScript(std::string("# header\n") + line + "\n2 key A down\n", "walk.txt");
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      const std::string message = e.what();
      // rfind with position 0 can match only at the start, which makes it a prefix test.
      EXPECT_EQ(message.rfind("walk.txt:2: ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
}

TEST(RunnerScript, PlaysIntoAWorld) {
  test::TestWorld world;
  world.LoadJson(R"({"objects": [{"id": "box", "name": "Box"}]})");
  world.Script(
      "1 key Space down\n"
      "2 set Box.position [0, 5, 0]\n"
      "2 watch Box.position\n"
      "3 set Box.active false\n"
      "3 watch Box.active\n");
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  // The first step played frame 1; these two play frames 2 and 3, so both watches have reported by
  // now.
  world.Step(2);
  ASSERT_EQ(world.watched().size(), 2u);
  EXPECT_EQ(world.watched()[0].frame, 2u);
  // The set and the watch share frame 2, so seeing 5 here shows that lines of one frame run in
  // script order.
  EXPECT_EQ(world.watched()[0].value, Json::array({0.0, 5.0, 0.0}));
  EXPECT_EQ(world.watched()[1].value, false);
}

}  // namespace
}  // namespace zudav
