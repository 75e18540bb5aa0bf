/*
 * Loads scenes whose MeshCollider names a mesh file and checks both the triangles that result and
 * the errors that stop a load. The fixture points the asset root at a temporary folder holding a
 * copy of the ramp, and tests add further files with Write. LoadError then loads a scene with one
 * such collider at z = 10 and turns the exception into text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Platform/Core/Assets.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Serialization/SceneFile.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// Scenes read their mesh files from a folder of the test's own.
class MeshFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_);
    std::filesystem::copy_file(std::filesystem::path(ZUDAV_TEST_DATA) / "physics_ramp.json", root_ / "ramp.json");
    Assets::SetRoot(root_.string());
  }
  void TearDown() override {
    // The asset root is shared, so it goes back to its old value before the folder it names is
    // deleted.
    Assets::SetRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
  // The scene's load error, or "" when it loads.
  std::string LoadError(test::TestWorld& world, const std::string& mesh) {
    try {
      world.LoadJson(R"({"objects": [{"id": "m", "position": [0, 0, 10], "components": [{"type": "MeshCollider", "mesh": ")" +
                     mesh + "\"}]}]}");
      return "";
    } catch (const SceneLoadError& e) {
      return e.what();
    }
  }

 private:
  // Read while the fixture is constructed, which is before SetUp replaces the root.
  std::string previous_ = Assets::root();
  // The running test's name is part of the folder name, so the tests of this fixture don't share
  // files.
  std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                ("zudav-mesh-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(MeshFiles, AMeshColliderTakesItsTrianglesFromTheLevelsMeshFile) {
  test::TestWorld world;
  ASSERT_EQ(LoadError(world, "ramp.json"), "");
  auto hit = Physics::Raycast(Vector3(0, 1, 0), math::kForward);
  ASSERT_TRUE(hit);
  // The object stands at z = 10, so a hit 12 along the ray is 2 into the ramp at height 1. That
  // slope of 1 in 2 gives the normal a y of 2 / sqrt(5), about 0.894.
  EXPECT_NEAR(hit->distance, 12, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 2 / std::sqrt(5.0f), 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 20), -math::kForward)) << "the ramp's underside is its back";
}

TEST_F(MeshFiles, ABrokenOrUnknownMeshFailsTheSceneLoad) {
  struct Case {
    const char* file;
    const char* text;  // nullptr: no such file
    const char* error;
  };
  // The index cases mark the limits: three positions allow indices 0 to 2, so both 3 and -1 must
  // fail.
  const std::vector<Case> cases = {
      {"cylinder", nullptr, "not found"},
      {"missing.json", nullptr, "not found"},
      {"syntax.json", "{\"positions\": [0, 0, 0\n", "mesh \"syntax.json\":2"},
      {"no-indices.json", R"({"positions": [0, 0, 0]})", "needs \"indices\""},
      {"ragged.json", R"({"positions": [0, 0, 0, 1], "indices": []})", "positions come in threes"},
      {"words.json", R"({"positions": [0, 0, "zero"], "indices": []})", "holds numbers only"},
      {"stray-index.json", R"({"positions": [0, 0, 0, 1, 0, 0, 1, 1, 0], "indices": [0, 1, 3]})", "an index names no position"},
      {"negative-index.json", R"({"positions": [0, 0, 0, 1, 0, 0, 1, 1, 0], "indices": [0, 1, -1]})", "an index names no position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.text) Write(c.file, c.text);
    test::TestWorld world;
    const std::string error = LoadError(world, c.file);
    EXPECT_NE(error.find("mesh"), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace zudav
