/*
 * Checks the text paths that read, write and call things in a loaded scene. Building a Value or
 * Call parses the text and throws PathError for a malformed path or an unknown type, field or
 * operation; Read, Write and Invoke then act on the scene. A path starts at a named object, as
 * Player/PathProbe.count, or at a bare component type, which picks the first one on an active
 * object. Every test builds a PathWorld, so each begins with the same scene and the values in
 * kScene.
 */
#include "Platform/Serialization/PropertyPath.h"

#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Prefs/Prefs.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

struct PathProbe : Component {
  int count = 0;
  Vector3 offset{0};
  std::vector<int> list;
  // Lets a path step from one probe to another: Game Controller's next leads to the player, while
  // the player's own stays empty.
  Ref<PathProbe> next;
  void Bump() { ++count; }
  void Add(int n) { count += n; }
};

// Paths use the texts given here. A field is no operation, so Call refuses PathProbe.count.
ZUDAV_REGISTER(PathProbe) {
  Register<PathProbe>("PathProbe")
      .Field("count", &PathProbe::count)
      .Field("offset", &PathProbe::offset)
      .Field("list", &PathProbe::list)
      .Field("next", &PathProbe::next)
      .Operation("Bump", &PathProbe::Bump)
      .Operation("Add", &PathProbe::Add);
}

// A component that cannot work without its reference: the loader insists on it, and so does `set`.
struct NeedsPeer : Component {
  Ref<PathProbe> peer;
};

ZUDAV_REGISTER(NeedsPeer) { Register<NeedsPeer>("NeedsPeer").Field("peer", &NeedsPeer::peer).Required(); }

constexpr const char* kScene = R"({"objects": [
  {"id": "hidden", "name": "Hidden", "active": false, "components": [{"type": "PathProbe", "count": 9}]},
  {"id": "gc", "name": "Game Controller", "components": [{"type": "PathProbe", "count": 1, "next": "player"}]},
  {"id": "player", "name": "Player", "position": [0, 1, 0],
   "components": [{"type": "PathProbe", "count": 3, "offset": [1, 2, 3], "list": [7, 8]}]},
  {"id": "door", "name": "Door.001"},
  {"id": "keeper", "name": "Keeper", "active": false, "components": [{"type": "NeedsPeer", "peer": "player"}]}
]})";

struct PathWorld : test::TestWorld {
  PathWorld() { LoadJson(kScene); }
  PathProbe& probe(const std::string& name) {
    SceneObject* o = nullptr;
    // Returning true must end the walk at the match: each visit assigns o, so going on would set
    // it back to null. The name must exist and its object must hold a PathProbe.
    engine().ForEachObject([&](SceneObject& s) { return (o = s.name == name ? &s : nullptr) != nullptr; });
    return *o->GetComponent<PathProbe>();
  }
};

TEST(PropertyPath, Reads) {
  PathWorld world;
  world.prefs().SetFloat("MouseSensitivity", 200);
  const std::pair<const char*, Json> cases[] = {
      {"PathProbe.count", 1},  // the first on an active object
      {"Player/PathProbe.count", 3},
      {"Game Controller/PathProbe.next.count", 3},
      {"Player/PathProbe.next.count", nullptr},  // an empty reference
      {"Player/PathProbe.next", nullptr},
      {"Game Controller/PathProbe.next", "Player"},
      {"Player/PathProbe.offset.2", 3.0},
      {"Player/PathProbe.list", Json::array({7, 8})},
      {"Player/PathProbe.list.1", 8},
      {"Hidden/PathProbe.count", 9},  // inactive objects can be watched
      {"Nobody/PathProbe.count", nullptr},
      {"Player/Transform.position", Json::array({0.0, 1.0, 0.0})},
      {"Player.position", Json::array({0.0, 1.0, 0.0})},
      {"Hidden.active", false},
      {"Door.001.active", true},
      {"Nobody.active", nullptr},
      {"Time.timeScale", 1.0},
      {"Scene.name", "Test"},
      {"Scene.count.PathProbe", 2},
      {"Scene.count.Transform", 3},
      {"Prefs.MouseSensitivity", 200.0},
      {"Prefs.HighBooks", nullptr},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path);
    // A missing object, an empty reference or an unset preference reads as null and does not
    // throw. A reference reads as its object's name, not its id: "player" in the scene comes back
    // as "Player".
    EXPECT_EQ(PropertyPath::Value(path).Read(), expected);
  }
}

TEST(PropertyPath, Writes) {
  struct Case {
    const char* path;
    Json value;
    // Looks at the world directly, not through Read, so a mistake shared by reading and writing
    // still shows.
    std::function<bool(PathWorld&)> holds;
  };
  const Case cases[] = {
      {"Player/PathProbe.count", 8, [](PathWorld& w) { return w.probe("Player").count == 8; }},
      {"PathProbe.count", 8, [](PathWorld& w) { return w.probe("Game Controller").count == 8; }},
      {"Player/PathProbe.offset.2", 9, [](PathWorld& w) { return w.probe("Player").offset == Vector3(1, 2, 9); }},
      {"Game Controller/PathProbe.next.count", 4, [](PathWorld& w) { return w.probe("Player").count == 4; }},
      {"Game Controller/PathProbe.next", "Hidden",
       [](PathWorld& w) { return w.probe("Game Controller").next.get() == &w.probe("Hidden"); }},
      {"Game Controller/PathProbe.next", nullptr, [](PathWorld& w) { return !w.probe("Game Controller").next; }},
      {"Hidden.active", true, [](PathWorld&) { return FindObject("Hidden") != nullptr; }},
      {"Player.position", Json::array({1, 2, 3}),
       [](PathWorld& w) { return w.Object("Player").transform().position() == Vector3(1, 2, 3); }},
      {"Time.timeScale", 0, [](PathWorld&) { return Time::timeScale == 0; }},
      {"Prefs.HighBooks", 5, [](PathWorld& w) { return w.prefs().GetInt("HighBooks") == 5; }},
      {"Prefs.MouseSensitivity", 150.5, [](PathWorld& w) { return w.prefs().GetFloat("MouseSensitivity") == 150.5f; }},
      {"Prefs.CurrentMode", "story", [](PathWorld& w) { return w.prefs().GetString("CurrentMode") == "story"; }},
      {"Prefs.OptionsSet", nullptr, [](PathWorld& w) { return !w.prefs().HasKey("OptionsSet"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new world for each case, since one write can change where a later path leads, as those to
    // PathProbe.next do.
    PathWorld world;
    // Gives the null write to Prefs.OptionsSet a key to remove; otherwise HasKey would be false
    // from the start.
    world.prefs().SetInt("OptionsSet", 1);
    PropertyPath::Value(c.path).Write(c.value);
    EXPECT_TRUE(c.holds(world));
  }
}

TEST(PropertyPath, Calls) {
  PathWorld world;
  PropertyPath::Call("Player/PathProbe.Bump").Invoke(nullptr);
  PropertyPath::Call("PathProbe.Add").Invoke(5);
  PropertyPath::Call("Game Controller/PathProbe.next.Add").Invoke(10);
  // The player goes from 3 to 4 by Bump, then to 14 by the Add of 10 through next. Game Controller
  // goes from 1 to 6.
  EXPECT_EQ(world.probe("Player").count, 14);
  EXPECT_EQ(world.probe("Game Controller").count, 6);
}

TEST(PropertyPath, Errors) {
  PathWorld world;
  const char* parseErrors[] = {"", "Nope.count", "PathProbe.nofield", "PathProbe", "/PathProbe.count", "PathProbe..count",
                               "Scene.count.Nope", "Player.rotation"};
  for (const char* path : parseErrors) EXPECT_THROW(PropertyPath::Value(path), PathError) << path;
  EXPECT_THROW(PropertyPath::Call("PathProbe.count"), PathError);
  EXPECT_THROW(PropertyPath::Call("PathProbe.NoSuch"), PathError);

  // One world serves all of these, as a refused write must leave it unchanged. 5000000000 is
  // beyond the 2147483647 a 32-bit int can hold.
  const std::pair<const char*, Json> badWrites[] = {
      {"Player/PathProbe.count", "many"},
      {"Player/PathProbe.next.count", 1},  // the reference is empty
      {"Nobody/PathProbe.count", 1},
      {"Player/PathProbe.offset.7", 1},
      {"Player/PathProbe.next", "Door.001"},  // has no PathProbe
      {"Scene.name", "Other"},
      {"Scene.count.PathProbe", 3},
      {"Time.timeScale", -1},
      {"Hidden.active", "yes"},
      {"Prefs.HighBooks", Json::array({1})},
      {"Prefs.HighBooks", 5000000000},
      {"Keeper/NeedsPeer.peer", nullptr},
  };
  for (const auto& [path, value] : badWrites) {
    SCOPED_TRACE(path);
    try {
      PropertyPath::Value(path).Write(value);
      ADD_FAILURE() << "written";
    } catch (const PathError& e) {
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with the path.
      EXPECT_EQ(std::string(e.what()).rfind(std::string(path) + ": ", 0), 0u) << e.what();
    }
  }
  // The list holds two elements, so its last index is 1. An index past the end throws, unlike an
  // empty reference, which reads as null.
  EXPECT_THROW(PropertyPath::Value("Player/PathProbe.list.9").Read(), PathError);
  EXPECT_THROW(PropertyPath::Call("Player/PathProbe.Bump").Invoke(1), PathError);
  EXPECT_THROW(PropertyPath::Call("Player/PathProbe.Add").Invoke("x"), PathError);
  // With an empty reference there is no probe to run Bump on, so the call is an error.
  EXPECT_THROW(PropertyPath::Call("Player/PathProbe.next.Bump").Invoke(nullptr), PathError);
  EXPECT_EQ(world.probe("Player").count, 3) << "nothing changed";
}

}  // namespace
}  // namespace zudav
