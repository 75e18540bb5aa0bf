#pragma once
// The cut-down school of tests/data/scripts/gameflow_school.json, with extra objects laid beside
// it. A scene it asks for loads empty: what comes after the school is not under test here.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "support/TestWorld.h"

namespace zudav::test {

inline std::string ReadTestData(const std::string& name) {
  std::ifstream in(std::string(ZUDAV_TEST_DATA) + "/scripts/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A notebook in line with the camera's centre, 6 units ahead; `id` names it.
inline std::string NotebookJson(const std::string& id, Vector3 position = {0, 5, 6}, float openingDistance = 10) {
  Json nb = {{"id", id},
             {"tag", "Notebook"},
             {"position", {position.x, position.y, position.z}},
             {"components",
              {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}},
               {{"type", "AudioSource"}, {"clip", "Sounds/Effects/NotebookRespawn.wav"}, {"playOnAwake", false}},
               {{"type", "NotebookScript"},
                {"openingDistance", openingDistance},
                {"gc", "gc"},
                {"bsc", "velko"},
                {"player", "player"},
                {"learningGame", "mathGame"},
                {"audioDevice", id}}}}};
  return nb.dump();
}

struct SchoolFixture {
  // `mode` goes into "CurrentMode" unless empty; `extraObjects` is a JSON array of scene objects.
  explicit SchoolFixture(const std::string& mode, const std::string& extraObjects = "[]",
                         const std::string& sceneName = "School") {
    if (!mode.empty()) Prefs::SetString("CurrentMode", mode);
    world.engine().SetSceneLoader([](const std::string& name) { return std::make_unique<Scene>(name); });
    Json scene = ParseJsonWithComments(ReadTestData("gameflow_school.json"));
    for (const Json& o : ParseJsonWithComments(extraObjects)) scene["objects"].push_back(o);
    world.LoadJson(scene.dump(), sceneName);
  }

  GameControllerScript& gc() { return *FindObjectOfType<GameControllerScript>(); }
  template <class T>
  T& Get(const std::string& objectName) {
    T* c = world.Object(objectName).GetComponent<T>();
    if (!c) throw std::runtime_error(objectName + " lacks the component");
    return *c;
  }
  bool Active(const std::string& objectName) { return Find(objectName).activeInHierarchy(); }
  // Active or not.
  SceneObject& Find(const std::string& objectName) {
    for (auto& o : world.scene().objects())
      if (o->name == objectName) return *o;
    ADD_FAILURE() << "no object named " << objectName;
    throw std::runtime_error("missing object " + objectName);
  }
  // Sounds whose clip path ends with `clip`.
  std::vector<SoundEvent> Played(const std::string& clip) const {
    std::vector<SoundEvent> out;
    for (const SoundEvent& e : world.sounds())
      if (e.clip.size() >= clip.size() && e.clip.compare(e.clip.size() - clip.size(), clip.size(), clip) == 0)
        out.push_back(e);
    return out;
  }
  // Down for one frame, up in the next.
  void Press(KeyCode key) {
    world.Key(key, true);
    world.Step();
    world.Key(key, false);
    world.Step();
  }

  // One frame of the "Fire1" button, then one more for the learning game it opens to close.
  void Click() {
    world.Button("Fire1", true);
    world.Step();
    world.Button("Fire1", false);
    world.Step();
  }

  // The scenes loaded after the school.
  std::vector<std::string> Loads() const {
    const auto& all = world.loadedScenes();
    return std::vector<std::string>(all.begin() + 1, all.end());
  }

  TestWorld world;
};

// One notebook, put back in place after each collection as if it were the next one.
struct NotebookRound : SchoolFixture {
  explicit NotebookRound(const std::string& mode = "story", const std::string& sceneName = "School")
      : SchoolFixture(mode, "[" + NotebookJson("nb") + "]", sceneName) {
    world.Step();
  }
  void Collect() {
    Click();
    world.Object("nb").transform().SetPosition({0, 5, 6});
  }
  float EntranceHeight() { return world.Object("entrance0").transform().position().y; }
};

}  // namespace zudav::test
