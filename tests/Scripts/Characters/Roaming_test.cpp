// What the roaming characters share: none stays for good where its agent twitches, and none fails
// for a part missing from its object.
#include <gtest/gtest.h>

#include "CharacterSchool.h"
#include "Platform/Navigation/NavAgent.h"
#include "Scripts/Characters/AILocationSelectorScript.h"

namespace zudav {
namespace {

using test::CharacterSchool;

TEST(Roaming, ACharacterTwitchingOnTheSpotMovesOnToANewTarget) {
  for (const char* name : {"Principal of the Thing", "Playtime"}) {
    SCOPED_TRACE(name);
    CharacterSchool s;
    s.Wait(0.5f);  // it has chosen the parking place it stands at
    auto& selector = *s.Object("wanderTarget").GetComponent<AILocationSelectorScript>();
    for (const Ref<SceneObject>& location : selector.newLocation) location->transform().SetPosition({60, 0, -100});
    auto& agent = *s.Object(name).GetComponent<NavAgent>();
    // Back and forth at 3 units a second: faster than a stop, yet never leaving the spot.
    for (int frame = 0; frame < 90; ++frame) {
      agent.SetVelocity({frame % 2 ? 3.0f : -3.0f, 0, 0});
      s.Step(1);
    }
    EXPECT_LT(glm::length(Vector2(agent.destination().x - 60, agent.destination().z + 100)), 0.5f);
  }
}

TEST(Roaming, ACharacterLackingAPartOfItsOwnSaysSoAndTheGameGoesOn) {
  struct Case {
    const char* object;  // scene id
    const char* part;    // the component left out
    const char* says;
  };
  const Case cases[] = {
      {"principal", "NavAgent", "PrincipalScript on \"Principal of the Thing\" has no NavAgent"},
      {"principal", "AudioQueueScript", "PrincipalScript on \"Principal of the Thing\" has no AudioQueueScript"},
      {"principal", "AudioSource", "AudioQueueScript on \"Principal of the Thing\" has no AudioSource"},
      {"Playtime", "AudioSource", "PlaytimeScript on \"Playtime\" has no AudioSource"},
      {"bully", "AudioSource", "BullyScript on \"Its a Bully\" has no AudioSource"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    CharacterSchool s([&](Json& scene) {
      for (Json& object : scene["objects"]) {
        if (object["id"] != c.object) continue;
        Json kept = Json::array();
        for (const Json& component : object["components"])
          if (component["type"] != c.part) kept.push_back(component);
        object["components"] = kept;
      }
    });
    // Everything that would use the part: a guilty player in sight, a touch, the rope, the bully.
    s.Put("Principal of the Thing", {0, 4, 20});
    s.ps().ResetGuilt("running", 5);
    s.Wait(2);
    s.Put("Playtime", s.At("Player") + Vector3(0, 0, 2));
    s.Wait(3);
    s.bully().waitTime = 0;
    s.Put("Player", {0, 4, 0});
    s.Wait(1);
    s.Put("Its a Bully", s.At("Player") + Vector3(0, 1, 3));
    s.Wait(1);
    int errors = 0;
    for (const test::LoggedLine& line : s.world.log()) {
      if (line.type != LogType::Error) continue;
      ++errors;
      EXPECT_EQ(line.message, c.says);
    }
    EXPECT_EQ(errors, 1);
  }
}

}  // namespace
}  // namespace zudav
