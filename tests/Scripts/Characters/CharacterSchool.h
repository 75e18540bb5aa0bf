#pragma once
// The school floor of tests/data/scripts/characters_school.json: the player, the principal,
// Playtime, the bully and the teacher, stepped at 60 frames a second with every sound heard noted
// with its time.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/Characters/BullyScript.h"
#include "Scripts/Characters/PlaytimeScript.h"
#include "Scripts/Characters/PrincipalScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Player/PlayerScript.h"
#include "support/TestWorld.h"

namespace zudav::test {

struct Heard {
  float time;  // seconds since the school started
  std::string object;
  std::string clip;  // the file name without its folder and extension: "NoRunning"
};

struct CharacterSchool {
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit CharacterSchool(uint64_t seed = 1) : world(seed) {
    Prefs::SetFloat("MouseSensitivity", 2);
    world.LoadFile(ZUDAV_TEST_DATA "/scripts/characters_school.json");
    Step(1);
  }
  // The school as `edit` leaves its scene text.
  explicit CharacterSchool(const std::function<void(Json&)>& edit) {
    Prefs::SetFloat("MouseSensitivity", 2);
    std::ifstream in(ZUDAV_TEST_DATA "/scripts/characters_school.json");
    std::stringstream text;
    text << in.rdbuf();
    Json scene = ParseJsonWithComments(text.str());
    edit(scene);
    world.LoadJson(scene.dump());
    Step(1);
  }

  SceneObject& Object(const std::string& name) { return world.Object(name); }
  PlayerScript& ps() { return *Object("Player").GetComponent<PlayerScript>(); }
  PrincipalScript& principal() { return *Object("Principal of the Thing").GetComponent<PrincipalScript>(); }
  PlaytimeScript& playtime() { return *Object("Playtime").GetComponent<PlaytimeScript>(); }
  BullyScript& bully() { return *Object("Its a Bully").GetComponent<BullyScript>(); }
  GameControllerScript& gc() { return *Object("Game Controller").GetComponent<GameControllerScript>(); }
  Vector3 At(const std::string& name) { return Object(name).transform().position(); }
  void Put(const std::string& name, const Vector3& at) { Object(name).transform().SetPosition(at); }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.Step(1, kFrame);
      time += kFrame;
      const auto& sounds = world.sounds();
      for (; seen < sounds.size(); ++seen) {
        std::string clip = sounds[seen].clip;
        clip = clip.substr(clip.find_last_of('/') + 1);
        clip = clip.substr(0, clip.find('.'));
        heard.push_back({time, sounds[seen].object, clip});
      }
    }
  }
  void Wait(float seconds) { Step(FramesIn(seconds, kFrame)); }
  // Steps until `done` holds or `seconds` have passed; true when it held.
  template <class F>
  bool WaitFor(F done, float seconds) {
    for (int i = 0; i < FramesIn(seconds, kFrame); ++i) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }

  // What `object` said, in order.
  std::vector<std::string> Said(const std::string& object) const {
    std::vector<std::string> clips;
    for (const Heard& h : heard)
      if (h.object == object) clips.push_back(h.clip);
    return clips;
  }

  TestWorld world;
  float time = 0;
  std::vector<Heard> heard;

 private:
  size_t seen = 0;
};

}  // namespace zudav::test
