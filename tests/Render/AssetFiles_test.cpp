/*
 * Loads materials and meshes through Assets and checks their values, the geometry of the built-in
 * shapes and the messages for malformed files. The asset root and the cache are shared by
 * everything that uses Assets, so the fixture swaps the root around each test. A cached asset is
 * handed out again, so a test that rewrites a file must clear the cache before loading it anew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"

namespace zudav {
namespace {

// Reads assets from the test data folder, and puts the real one back afterwards.
class AssetFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be read before SetRoot replaces it.
    previous_ = Assets::root();
    Assets::SetRoot(ZUDAV_TEST_DATA);
  }
  // Runs even after a fatal assertion, and also undoes the second SetRoot made by the bad-file
  // test.
  void TearDown() override { Assets::SetRoot(previous_); }
  std::string previous_;
};

TEST_F(AssetFiles, MaterialKeepsItsShaderColourAndNamedValues) {
  auto m = Assets::Load<Material>("render_material.json");
  EXPECT_EQ(m->shader, "ZoomBlur");
  EXPECT_EQ(m->color, Color(1, 0.5f, 0, 1));
  EXPECT_FALSE(m->ambient);
  EXPECT_FLOAT_EQ(m->GetFloat("_BlurStrength"), 0.02f);
  EXPECT_EQ(m->GetInt("_Samples"), 10);
  // A name the material does not hold reads as zero, not as an error.
  EXPECT_EQ(m->GetFloat("_Unset"), 0);
  m->SetFloat("_BlurStrength", 0.05f);
  m->SetInt("_Samples", 20);
  EXPECT_FLOAT_EQ(Assets::Load<Material>("render_material.json")->GetFloat("_BlurStrength"), 0.05f)
      << "materials are shared: what one user sets, all see";
}

TEST_F(AssetFiles, MeshFileAndBuiltInShapes) {
  auto m = Assets::Load<Mesh>("render_mesh.json");
  ASSERT_EQ(m->vertices.size(), 3u);
  EXPECT_EQ(m->vertices[2].uv, Vector2(1, 0));
  EXPECT_EQ(m->bounds.max, Vector3(3, 2, 1));
  struct Case {
    const char* name;
    size_t vertices;
    Vector3 size;
    Vector3 front;  // where a viewer sees its fronts from; zero: from outside, away from the centre
  };
  // The box has 24 vertices, 4 for each of 6 faces, so corners are not shared between faces.
  for (const Case& c : {Case{"box", 24, {1, 1, 1}, {0, 0, 0}}, Case{"quad", 4, {1, 1, 0}, {0, 0, -1}},
                        Case{"plane", 4, {10, 0, 10}, {0, 1, 0}}}) {
    SCOPED_TRACE(c.name);
    auto shape = Assets::Load<Mesh>(c.name);
    EXPECT_EQ(shape->vertices.size(), c.vertices);
    EXPECT_EQ(shape->bounds.max - shape->bounds.min, c.size);
    // Every triangle runs clockwise seen from its front; in the world's left-handed frame that
    // makes (b - a) x (c - a) point at the viewer.
    for (size_t i = 0; i < shape->indices.size(); i += 3) {
      // The third corner is called d because c is already the case.
      const Vector3 a = shape->vertices[shape->indices[i]].position, b = shape->vertices[shape->indices[i + 1]].position,
                    d = shape->vertices[shape->indices[i + 2]].position;
      // For the box, the triangle's own centre serves as the outward direction, which works
      // because the shape is centred on the origin. A triangle on the face at x = 0.5 gives a
      // vector with x = 0.5.
      const Vector3 viewer = c.front == Vector3(0) ? (a + b + d) / 3.0f : c.front;
      // Strictly greater than zero, so a triangle without area fails as well as one wound the
      // wrong way.
      EXPECT_GT(glm::dot(glm::cross(b - a, d - a), viewer), 0) << "triangle " << i / 3;
    }
  }
}

TEST_F(AssetFiles, BadFilesSayWhatIsWrong) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zudav_render_assets";
  std::filesystem::create_directories(dir);
  Assets::SetRoot(dir.string());
  struct Case {
    const char* text;
    const char* message;
  };
  // The third text breaks off on its second line, which is why ":2" is expected after the file
  // name.
  const Case materials[] = {
      {R"({"shader": "Unlit", "colour": [1, 1, 1, 1]})", "unknown key \"colour\""},
      {R"({"floats": {"_A": "x"}})", "floats \"_A\""},
      {"{\n\"shader\": }", "material \"bad.json\":2"},
      {R"({"shader": "Unlti"})", "no shader \"Unlti\" (Shaders/Unlti.frag"},
  };
  for (const Case& c : materials) {
    SCOPED_TRACE(c.text);
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "bad.json") << c.text;
    // The cases reuse one file name, so nothing remembered from an earlier one may answer for it.
    Assets::ClearCache();
    try {
      Assets::Load<Material>("bad.json");
      // Reached only if Load did not throw.
      ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
    }
  }
  // Three numbers make one position, so 0 is the only valid index and 1 is out of range.
  std::ofstream(dir / "mesh.json") << R"({"positions": [0, 0, 0], "indices": [0, 0, 1]})";
  EXPECT_THROW(Assets::Load<Mesh>("mesh.json"), AssetError) << "an index past the positions";
  // 1e39 fits a double but exceeds the largest float, about 3.4e38. Counted from zero it is
  // element 7, as the message must say.
  std::ofstream(dir / "huge.json") << R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1e39, 0], "indices": [0, 1, 2]})";
  try {
    Assets::Load<Mesh>("huge.json");
    ADD_FAILURE() << "loaded";
  } catch (const AssetError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("mesh \"huge.json\": \"positions\" element 7: expected a number from"));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zudav
