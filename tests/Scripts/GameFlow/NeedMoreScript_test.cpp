/*
 * Puts the player in the school door's trigger with zero, one and two notebooks and checks that
 * the warning voice plays from the door for the first two counts alone.
 */
#include "Scripts/GameFlow/NeedMoreScript.h"

#include <gtest/gtest.h>

#include "tests/Scripts/GameFlow/SchoolFixture.h"

namespace zudav {
namespace {

using test::SchoolFixture;

constexpr const char* kSchoolDoor = R"([
  {"id": "schoolDoor", "position": [0, 4, -30], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [6, 6, 6]},
    {"type": "AudioSource", "playOnAwake": false},
    {"type": "NeedMoreScript", "gc": "gc", "audioDevice": "schoolDoor", "velkoDoor": "Sounds/Voices/Velko/NeedMore.wav"}]}
])";

TEST(NeedMore, TheDoorVoiceWarnsUntilTheSecondNotebook) {
  for (auto [notebooks, warned] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}}) {
    SCOPED_TRACE(notebooks);
    // Played searches the sounds recorded since the world began, so a school shared between counts
    // would still hold the earlier warnings.
    SchoolFixture s("story", kSchoolDoor);
    s.world.Step();
    s.gc().notebooks = notebooks;
    s.world.Object("Player").transform().SetPosition({0, 4, -30});
    s.world.Step(3);
    const auto voice = s.Played("NeedMore.wav");
    // This has to be fatal: with no sound recorded, voice[0] below would read past the end.
    ASSERT_EQ(voice.size(), warned ? 1u : 0u);
    if (warned) EXPECT_EQ(voice[0].object, "schoolDoor");
  }
}

}  // namespace
}  // namespace zudav
