#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>

#include "Platform/Core/Math.h"
#include "Platform/Render/PngFile.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

// An assets folder of the test's scene and material beside the game's own shaders.
fs::path RenderAssets() {
  const fs::path dir = fs::temp_directory_path() / ("zudav_screenshot_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path data = fs::path(ZUDAV_TEST_DATA) / "render_assets";
  fs::create_directory_symlink(data / "Scenes", dir / "Scenes");
  fs::create_symlink(data / "render_red.json", dir / "render_red.json");
  fs::create_directory_symlink(fs::path(ZUDAV_ASSETS_DIR) / "Shaders", dir / "Shaders");
  return dir;
}

// The game on the assets in `dir`, its run log kept there too rather than in the developer's state folder.
std::string Game(const fs::path& dir) {
  return "XDG_STATE_HOME=" + dir.string() + " " + ZUDAV_BINARY + " --assets " + dir.string();
}

// The windowed runner, as a player starts it: three frames, the last one saved.
TEST(Screenshot, ShowsTheSceneAndItsText) {
  const fs::path dir = RenderAssets();
  const fs::path shot = dir / "shot.png";
  const std::string command = Game(dir) + " --scene RenderShapes --frames 3 --size 320x240 --screenshot " + shot.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::ifstream file(shot, std::ios::binary);
  const DecodedPng png = DecodePng(std::string(std::istreambuf_iterator<char>(file), {}));
  const int w = png.width, h = png.height;
  ASSERT_EQ(w, 320);
  ASSERT_EQ(h, 240);
  auto at = [&](int x, int yFromTop) {
    const uint8_t* p = png.rgba.data() + (size_t(yFromTop) * w + x) * 4;
    return glm::ivec3(p[0], p[1], p[2]);
  };
  EXPECT_EQ(at(w / 2 - 55, h / 2), glm::ivec3(255, 0, 0)) << "the box";
  EXPECT_EQ(at(w / 2 + 60, h / 2), glm::ivec3(0, 0, 255)) << "the background";
  int white = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < w; ++x) white += at(x, y) == glm::ivec3(255, 255, 255);
  EXPECT_GT(white, 200) << "the title's glyphs";
  fs::remove_all(dir);
}

// A runner script's error ends a windowed run as it ends a headless one: its line and exit code 2,
// with the window's drawing objects let go while their context still stands.
TEST(Screenshot, AWindowedRunEndedByAScriptErrorExitsCleanly) {
  const fs::path dir = RenderAssets();
  std::ofstream(dir / "bad.script") << "2 set Nobody/Transform.position [0,0,0]\n";
  const std::string command = Game(dir) + " --scene RenderShapes --frames 5 --size 320x240 --script " + (dir / "bad.script").string() +
                              " 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zudav
