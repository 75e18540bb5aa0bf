/*
 * Checks how scene text becomes objects and components, and how the loader words its refusals.
 * Good values are loaded through a TestWorld and compared with the fields of a FieldProbe; bad
 * ones go to ReadScene, which must throw a SceneLoadError whose one-line message gives the place
 * first and then the reason. Most texts come from SceneWith, whose fixed line breaks decide the
 * line numbers the messages are compared with. The last tests cover prefabs that include
 * themselves and required references on disabled components.
 */
#include "Platform/Serialization/SceneFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Serialization/Registry.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

// Has one field for each kind of value under test, so that every kind meets its own conversion and
// its own error: whole number, fraction, text, vector, object, component and list.
struct FieldProbe : Component {
  int count = 0;
  float speed = 0;
  std::string label;
  Vector3 offset{0};
  Ref<SceneObject> target;
  Ref<FieldProbe> peer;
  std::vector<int> list;
};

ZUDAV_REGISTER(FieldProbe) {
  Register<FieldProbe>("FieldProbe")
      .Field("count", &FieldProbe::count)
      .Field("speed", &FieldProbe::speed)
      .Field("label", &FieldProbe::label)
      .Field("offset", &FieldProbe::offset)
      .Field("target", &FieldProbe::target)
      .Field("peer", &FieldProbe::peer)
      .Field("list", &FieldProbe::list);
}

// The loader refuses this component when target is missing or null, unless the entry has it
// disabled.
struct NeedsTarget : Component {
  Ref<SceneObject> target;
};

ZUDAV_REGISTER(NeedsTarget) { Register<NeedsTarget>("NeedsTarget").Field("target", &NeedsTarget::target).Required(); }

// A scene of two objects, "a" with a probe whose entry gets `fields`, and a plain "b".
std::string SceneWith(const std::string& fields, const std::string& objectExtra = "") {
  return "{\n"
         "  \"objects\": [\n"
         "    {\"id\": \"b\"},\n"
         "    {\"id\": \"a\"" + objectExtra + ",\n"
         "     \"components\": [\n"
         "       {\"type\": \"FieldProbe\",\n"
         "        " + fields + "}]}\n"
         "  ]\n"
         "}\n";
}

TEST(SceneFile, AFieldValueIsReadByItsType) {
  test::TestWorld world;
  world.LoadJson(SceneWith(R"("count": 3, "speed": 2.5, "label": "Sınıf", "offset": [1, 2, 3], "target": "b",
                                "peer": "a", "list": [4, 5])"));
  auto* p = world.Object("a").GetComponent<FieldProbe>();
  EXPECT_EQ(p->count, 3);
  EXPECT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "Sınıf");
  EXPECT_EQ(p->offset, Vector3(1, 2, 3));
  // A reference is written as an object's id. For a component reference such as peer, the loader
  // takes the component of that type on the named object, here the very probe being read.
  EXPECT_EQ(p->target.get(), &world.Object("b"));
  EXPECT_EQ(p->peer.get(), p);
  EXPECT_EQ(p->list, (std::vector<int>{4, 5}));
}

TEST(SceneFile, AnErrorIsOneLineNamingFileLineObjectAndField) {
  // The message is checked in two parts: expected must be its beginning, while reason may stand
  // anywhere in it, so the rest of the wording is free to change.
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // the message up to the reason
    std::string reason;    // a part of the reason
  };
  const std::string where = "Test.json:7: object \"a\", field ";
  // Elements of a value are counted from 0, so "x" in [1, "x"] is element 1, but entries of
  // "objects" and "children" are counted from 1, so a null after one object is entry 2. The
  // replace calls take their offset from SceneWith(""), which holds because the replaced text
  // stands before the fields. 4294967296 is 2 to the power 32 and would become 0 if cut to 32
  // bits. The UTF-16 text gives its length, 6, because its NUL bytes would otherwise end it early.
  const Case cases[] = {
      {"a JSON syntax error", SceneWith("\"count\": 3,,"), "Test.json:7: ", "syntax error"},
      {"an unknown field", SceneWith("\"cuont\": 3"), where + "\"cuont\"", "unknown field of FieldProbe"},
      {"a text for a number", SceneWith("\"count\": \"three\""), where + "\"count\"", "expected a number"},
      {"a fraction for a whole number", SceneWith("\"count\": 1.5"), where + "\"count\"", "expected a whole number"},
      {"a number for a text", SceneWith("\"label\": 4"), where + "\"label\"", "expected a text"},
      {"a short vector", SceneWith("\"offset\": [1, 2]"), where + "\"offset\"", "expected an array of 3 numbers"},
      {"an unknown id", SceneWith("\"target\": \"ghost\""), where + "\"target\"", "no object with id \"ghost\""},
      {"an object without the referenced component", SceneWith("\"peer\": \"b\""), where + "\"peer\"",
       "object \"b\" has no FieldProbe"},
      {"an element of the wrong type", SceneWith("\"list\": [1, \"x\"]"), where + "\"list\"", "element 1: expected a number"},
      {"an unknown component type", SceneWith("\"count\": 1").replace(SceneWith("").find("FieldProbe"), 10, "FieldProbf"),
       "Test.json:6: object \"a\", field \"type\"", "unknown component type \"FieldProbf\""},
      {"an unknown object property", SceneWith("\"count\": 1", ", \"colour\": 3"), "Test.json:4: object \"a\", field \"colour\"",
       "unknown object property"},
      {"a layer out of range", SceneWith("\"count\": 1", ", \"layer\": 40"), "Test.json:4: object \"a\", field \"layer\"",
       "0 to 31"},
      {"an id used twice", SceneWith("\"count\": 1").replace(SceneWith("").find("\"b\""), 3, "\"a\""),
       "Test.json:3: object \"a\", field \"id\"", "used twice"},  // the line of its first use
      {"a missing asset", "{\"objects\": [\n{\"id\": \"s\", \"components\": [\n{\"type\": \"AudioSource\", \"clip\": \"Sounds/none.wav\"}]}]}",
       "Test.json:3: object \"s\", field \"clip\"", "Sounds/none.wav"},
      {"a missing prefab", "{\"objects\": [\n{\"id\": \"p\",\n \"prefab\": \"Prefabs/None.json\"}]}",
       "Test.json:3: object \"p\", field \"prefab\"", "Prefabs/None.json"},
      {"an unknown scene property", "{\"objects\": [],\n \"lights\": []}", "Test.json:2: ", "unknown scene property \"lights\""},
      {"an object property of the wrong type", SceneWith("\"count\": 1", ", \"position\": [1, 2]"),
       "Test.json:4: object \"a\", field \"position\"", "expected an array of 3 numbers"},
      {"a number beyond a float", SceneWith("\"speed\": 1e39"), where + "\"speed\"", "from -1000000 to 1000000"},
      {"a huge position", SceneWith("\"count\": 1", ", \"position\": [0, -3e38, 0]"),
       "Test.json:4: object \"a\", field \"position\"", "element 1: expected a number from"},
      {"a whole number beyond its type", SceneWith("\"count\": 4294967296"), where + "\"count\"",
       "from -2147483648 to 2147483647"},
      {"a number beyond a double", SceneWith("\"speed\": 1e400"), "Test.json:7: ", "number overflow"},
      {"arrays nested without end", SceneWith("\"list\": " + std::string(300000, '[')), "Test.json:7: ",
       "nested deeper than 128 levels"},
      {"an id that is not a text", "{\"objects\": [\n{\"id\": 5}]}", "Test.json:2: object \"(unnamed)\", field \"id\"",
       "expected a text"},
      {"a component type that is not a text", SceneWith("\"count\": 1").replace(SceneWith("").find("\"FieldProbe\""), 12, "7"),
       "Test.json:6: object \"a\", field \"type\"", "expected a text"},
      {"children nested 30,000 deep", "{\"objects\": [" + [] {
         std::string nested;
         // Each turn opens an object and an array, so the text goes 60,000 levels deeper. Nothing
         // is closed again, so the depth must be noticed before the end of the text is reached, or
         // the reason would be a syntax error.
         for (int i = 0; i < 30000; ++i) nested += "{\"children\": [";
         return nested;
       }(), "Test.json:1: ", "nested deeper than 128 levels"},
      {"a file saved as UTF-16", std::string("\xff\xfe{\0}\0", 6), "Test.json:1: ", "UTF-16 text, not UTF-8"},
      {"a null object entry", "{\"objects\": [\n{\"id\": \"a\"},\n null]}", "Test.json:3: entry 2 of \"objects\"",
       "must be a JSON object, not null"},
      {"a child entry that is a number", "{\"objects\": [{\"id\": \"a\"},\n{\"id\": \"b\", \"children\": [\n{\"name\": \"[x, y]\"},\n 5]}]}",
       "Test.json:4: entry 2 of \"children\"", "not number"},
      {"a required reference left out", "{\"objects\": [\n{\"id\": \"n\", \"components\": [{\"type\": \"NeedsTarget\"}]}]}",
       "Test.json:2: object \"n\", field \"target\"", "NeedsTarget cannot work without it"},
      {"a required reference set to null",
       "{\"objects\": [{\"id\": \"n\", \"components\": [\n{\"type\": \"NeedsTarget\",\n \"target\": null}]}]}",
       "Test.json:3: object \"n\", field \"target\"", "missing or null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so nothing from a refused load can reach the next one.
    test::TestWorld world;
    try {
      ReadScene("Test", c.text, "Test.json");
      // Reached only when ReadScene throws nothing; without it, a bad scene that loads would pass
      // unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const SceneLoadError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      // Searching backwards from position 0 can match only at the start, so nothing may come
      // before the file name.
      EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

// A prefab whose child is an instance of itself, or two that include each other, would load forever.
TEST(SceneFile, APrefabThatContainsItselfIsRefused) {
  test::TestWorld world;
  test::TempDirectory dir;
  fs::create_directory(dir / "Prefabs");
  test::TempDirectory::Write(dir / "Prefabs/Self.json", R"({"id": "s", "children": [{"id": "again", "prefab": "Prefabs/Self.json"}]})");
  // A and B each look harmless alone; the loop shows only when the loader follows A to B and back
  // to A.
  test::TempDirectory::Write(dir / "Prefabs/A.json", R"({"id": "a", "children": [{"id": "b", "prefab": "Prefabs/B.json"}]})");
  test::TempDirectory::Write(dir / "Prefabs/B.json", R"({"id": "b", "children": [{"id": "a", "prefab": "Prefabs/A.json"}]})");
  // Its own entry an instance of itself: read as a plain entry, it would lose what it names.
  test::TempDirectory::Write(dir / "Prefabs/Root.json", R"({"id": "r", "prefab": "Prefabs/Root.json"})");
  // The prefab paths are looked up under this folder, so it must be set before ReadScene runs.
  world.UseAssets(dir / "");
  // For the loop of two, the message names A, the prefab the scene entered first and met again.
  // Root is refused for a different reason, its own entry being an instance, and the message gives
  // the prefab file's line but the id "p" of the instance in the scene.
  const std::pair<std::string, std::string> cases[] = {
      {"Prefabs/Self.json", "field \"prefab\": prefab \"Prefabs/Self.json\" contains an instance of itself"},
      {"Prefabs/A.json", "field \"prefab\": prefab \"Prefabs/A.json\" contains an instance of itself"},
      {"Prefabs/Root.json", "/Prefabs/Root.json:1: object \"p\", field \"prefab\": a prefab's own entry cannot be an instance"},
  };
  for (const auto& [prefab, message] : cases) {
    SCOPED_TRACE(prefab);
    try {
      // The quotes around the prefab's path come from the ends of the two raw strings; the path
      // itself is put in as it is and so must need no JSON escaping.
      ReadScene("Test", R"({"objects": [{"id": "p", "prefab": ")" + prefab + R"("}]})", "Test.json");
      ADD_FAILURE() << "loaded";
    } catch (const SceneLoadError& e) {
      // Searched for anywhere in the message, because the folder in front of the file name is a
      // temporary one.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// A component the file leaves disabled does nothing until code enables it and sets what it needs.
TEST(SceneFile, ARequiredReferenceMayWaitOnADisabledComponent) {
  test::TestWorld world;
  // The same entry without "enabled": false is refused in the table of errors above, so the flag
  // alone makes the difference.
  world.LoadJson(R"({"objects": [{"id": "n", "components": [{"type": "NeedsTarget", "enabled": false}]}]})");
  // The component must exist with its reference still empty; the loader neither drops it nor fills
  // the reference in.
  EXPECT_EQ(world.Object("n").GetComponent<NeedsTarget>()->target.get(), nullptr);
}

}  // namespace
}  // namespace zudav
