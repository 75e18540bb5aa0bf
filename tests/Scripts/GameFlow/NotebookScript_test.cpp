/*
 * Drives notebooks in a cut-down school from the player's click to what follows: the count, the
 * learning game, the sounds and, in endless mode, the return. Each test lays its notebooks beside
 * the school, steps the world once before any input, then presses a button or key and steps again
 * so that the scripts see it. The results are read from the game controller's count and from the
 * notebook's height, since a collected one is moved down to y -20 rather than removed. Time is
 * simulated through the step length, so minutes pass without waiting.
 */
#include "Scripts/GameFlow/NotebookScript.h"

#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/UI/Text.h"
#include "Scripts/LearningGame/MathGameScript.h"
#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::NotebookJson;
using test::SchoolFixture;

// World height, which tells whether a notebook is up or has been collected and put down at -20.
float Height(SchoolFixture& s, const std::string& name) { return s.world.Object(name).transform().position().y; }

TEST(Notebook, AClickCollectsANotebookNearerThanItsOpeningDistance) {
  // The player stands about 6.08 units from the notebook.
  struct Case {
    float openingDistance;
    bool collected;
  };
  // The two reaches bracket the distance: one unit up and six ahead give sqrt(1 + 36), about 6.08,
  // so 6 falls short and 6.1 suffices.
  for (const Case& c : {Case{6, false}, Case{6.1f, true}}) {
    SCOPED_TRACE(c.openingDistance);
    SchoolFixture s("story", "[" + NotebookJson("nb", {0, 5, 6}, c.openingDistance) + "]");
    s.world.Step();
    s.world.Button("Fire1", true);
    s.world.Step();
    EXPECT_EQ(s.gc().notebooks, c.collected ? 1 : 0);
    EXPECT_EQ(Height(s, "nb"), c.collected ? -20 : 5);
    EXPECT_EQ(FindObjectsOfType<MathGameScript>().size(), c.collected ? 1u : 0u);
    s.world.Button("Fire1", false);
    s.world.Step();
    // The learning game opened and closed at once, leaving the count and the collection sound.
    EXPECT_EQ(FindObjectsOfType<MathGameScript>().size(), 0u);
    EXPECT_EQ(s.Get<Text>("count").text, c.collected ? "1/30 ZudavBooks" : "0/30 ZudavBooks");
    EXPECT_EQ(s.Played("NotebookCollect.wav").size(), c.collected ? 1u : 0u);
    EXPECT_TRUE(s.gc().mouseLocked);
    EXPECT_EQ(Time::timeScale, 1);
  }
}

// A learning game whose template lacks its script (a modded prefab) is named in an error, and the
// game goes on with the notebook counted.
TEST(Notebook, ALearningGameWithoutItsScriptIsAnErrorNotACrash) {
  Json nb = ParseJsonWithComments(NotebookJson("nb"));
  // Index 2 is the NotebookScript in the component list that NotebookJson builds, so reordering
  // that list would break this line. The object named here has no components at all.
  nb["components"][2]["learningGame"] = "emptyGame";
  SchoolFixture s("story", "[" + nb.dump() + R"(, {"id": "emptyGame", "active": false}])");
  s.world.Step();
  s.world.Button("Fire1", true);
  s.world.Step();
  EXPECT_EQ(s.gc().notebooks, 1);
  EXPECT_EQ(s.world.CountLog(LogType::Error), 1);
  s.world.Button("Fire1", false);
  s.world.Step();
  EXPECT_EQ(Time::timeScale, 1);
}

TEST(Notebook, HoldingInteractCollectsItOnce) {
  SchoolFixture s("story", "[" + NotebookJson("nb") + "]");
  s.world.Step();
  s.world.Key(KeyCode::Mouse0, true);
  // The key is never released, so a script that acted on a held key instead of a fresh press would
  // count on in these ten frames.
  s.world.Step(10);
  EXPECT_EQ(s.gc().notebooks, 1);
}

TEST(Notebook, OneClickCollectsEveryNotebookNearEnough) {
  // The second lies off the aiming ray but within reach.
  SchoolFixture s("story", "[" + NotebookJson("nb1") + "," + NotebookJson("nb2", {4, 5, 3}) + "," +
                               NotebookJson("far", {30, 5, 30}) + "]");
  // With the default reach of 10, nb2 is sqrt(16 + 1 + 9), about 5.1 units away, and far is about
  // 42.
  s.world.Step();
  s.Click();
  EXPECT_EQ(s.gc().notebooks, 2);
  EXPECT_EQ(Height(s, "nb1"), -20);
  EXPECT_EQ(Height(s, "nb2"), -20);
  EXPECT_EQ(Height(s, "far"), 5);
}

TEST(Notebook, NothingIsCollectedWhilePausedButTheEndlessNotebookIs) {
  const std::string endless = R"({"id": "endlessNb", "tag": "Notebook", "position": [0, 5, 6], "components": [
      {"type": "BoxCollider", "size": [1, 1, 1]},
      {"type": "EndlessNotebookScript", "gc": "gc", "openingDistance": 10, "learningGame": "placedGame"}]},
    {"id": "placedGame", "active": false, "components": [{"type": "MathGameScript", "gc": "gc"}]})";
  for (const std::string& objects : {NotebookJson("nb"), endless}) {
    const bool isEndless = objects == endless;
    SCOPED_TRACE(isEndless ? "endless notebook" : "notebook");
    SchoolFixture s("story", "[" + objects + "]");
    s.world.Step();
    s.Press(KeyCode::Escape);
    // If the pause failed, the checks below would say nothing about paused play, so the test stops
    // here.
    ASSERT_EQ(Time::timeScale, 0);
    s.Press(KeyCode::Mouse0);
    EXPECT_EQ(s.gc().notebooks, isEndless ? 1 : 0);
    if (isEndless) {
      // The endless notebook is switched off when collected, where the ordinary one sinks.
      EXPECT_FALSE(s.Active("endlessNb"));
      EXPECT_EQ(FindObjectsOfType<MathGameScript>().size(), 0u);  // opened, then closed
    }
  }
}

TEST(Notebook, InEndlessModeANotebookRisesAfterTwoMinutesAway) {
  SchoolFixture s("endless", "[" + NotebookJson("nb") + "]");
  s.world.Step();
  s.Click();
  ASSERT_EQ(Height(s, "nb"), -20);
  const float dt = 0.25f;
  // 800 steps of a quarter second make 200 seconds, well over the two minutes, yet it must stay
  // down.
  s.world.Step(4 * 200, dt);  // near the player the countdown waits
  EXPECT_EQ(Height(s, "nb"), -20);

  s.world.Object("Player").transform().SetPosition({100, 4, 0});
  // 119 seconds away is just short of the limit; the two more below make 121 and cross it.
  s.world.Step(4 * 119, dt);
  EXPECT_EQ(Height(s, "nb"), -20);
  EXPECT_TRUE(s.Played("NotebookRespawn.wav").empty());
  s.world.Step(4 * 2, dt);
  EXPECT_EQ(Height(s, "nb"), 4);
  EXPECT_EQ(s.Played("NotebookRespawn.wav").size(), 1u);

  // Risen, it can be collected again.
  s.world.Object("Player").transform().SetPosition({0, 4, 0});
  s.world.Object("Main Camera").transform().SetPosition({0, 4, 0});  // it rose to 4, not to its authored 5
  s.Click();
  EXPECT_EQ(s.gc().notebooks, 2);
}

TEST(Notebook, InStoryModeACollectedNotebookStaysDown) {
  SchoolFixture s("story", "[" + NotebookJson("nb") + "]");
  s.world.Step();
  s.Click();
  s.world.Object("Player").transform().SetPosition({100, 4, 0});
  // 200 seconds away would be long enough for it to rise in endless mode.
  s.world.Step(4 * 200, 0.25f);
  EXPECT_EQ(Height(s, "nb"), -20);
}

}  // namespace
}  // namespace zudav
