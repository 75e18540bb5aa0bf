/*
 * Collects notebooks in a school round and checks when the chase begins. NotebookRound supplies
 * the scene and the game controller; the tests read the results from that controller, the active
 * objects, the height of the entrances and the sounds played. An entrance drops by 10 each time
 * the chase starts, so its height tells how many times that has happened.
 */
#include "Scripts/LearningGame/MathGameScript.h"

#include <gtest/gtest.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/PostProcessLayer.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::NotebookRound;

TEST(MathGame, TheThirdNotebookStartsTheChase) {
  // The flag decides whether the six other characters appear. The teacher swap, the entrances, the
  // camera effect and the music must come out the same either way.
  for (bool characters : {true, false}) {
    SCOPED_TRACE(characters ? "with the characters" : "teacher only");
    NotebookRound s;
    s.gc().karakterGelsinmi = characters;
    s.Collect();
    s.Collect();
    // Two notebooks are not enough: this and the music check pin the start to the third one.
    EXPECT_FALSE(s.gc().spoopMode);
    EXPECT_TRUE(s.Get<AudioSource>("schoolMusic").isPlaying());
    s.Collect();
    EXPECT_TRUE(s.gc().spoopMode);
    EXPECT_TRUE(s.Active("Velko"));
    EXPECT_FALSE(s.Active("Velko Tutor"));
    for (const char* name : {"principal", "crafters", "playtime", "gottaSweep", "bully", "firstPrize"})
      EXPECT_EQ(s.Active(name), characters) << name;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(s.world.Object("entrance" + std::to_string(i)).transform().position().y, -10) << i;
    EXPECT_TRUE(s.world.Object("Main Camera").GetComponent<PostProcessLayer>()->enabled);
    EXPECT_FALSE(s.Get<AudioSource>("schoolMusic").isPlaying());
    EXPECT_EQ(s.Played("Hang.wav").size(), 1u);
  }
}

TEST(MathGame, OnlyTheThirdNotebookCallsTheChase) {
  NotebookRound s("endless");
  // Goes three past the threshold. A start at each later notebook would lower the entrances to -40
  // by the sixth and repeat the sound.
  for (int i = 0; i < 6; ++i) s.Collect();
  EXPECT_EQ(s.gc().notebooks, 6);
  EXPECT_EQ(s.EntranceHeight(), -10);
  EXPECT_EQ(s.Played("Hang.wav").size(), 1u);
}

TEST(MathGame, AChaseStartedEarlierStartsAgainAtTheThirdNotebook) {
  NotebookRound s;
  s.Collect();
  // Making the teacher angry after one notebook starts the chase by another route, which lowers
  // the entrances for the first time.
  s.gc().GetAngry(1);
  EXPECT_EQ(s.EntranceHeight(), -10);
  s.Collect();
  s.Collect();
  // Two starts add up: 0 to -10 from the anger, then -10 to -20 at the third notebook. The second
  // start is not skipped because one is already running.
  EXPECT_EQ(s.EntranceHeight(), -20);
  EXPECT_EQ(s.Played("Hang.wav").size(), 2u);
}

}  // namespace
}  // namespace zudav
