// Every asset reader faced with what a damaged install or a careless mod leaves in a file's place.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Picture/Sprite.h"
#include "Platform/Picture/Texture.h"
#include "Platform/Serialization/SceneFile.h"
#include "Scripts/Effects/Caption.h"
#include "support/TempDirectory.h"
#include "support/Unreadable.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

template <class T>
std::string LoadError(const std::string& path) {
  try {
    Assets::Load<T>(path);
  } catch (const AssetError& e) {
    return e.what();
  }
  return "loaded";
}

// A pipe would block the read for good; every reader names it instead.
TEST(AssetReaders, APipeInAFilesPlaceIsRefusedAtOnce) {
  test::TestWorld world;
  test::TempDirectory dir;
  for (const char* name : {"t.png", "s.json", "m.json", "mesh.json", "c.wav", "c.ogg"}) ASSERT_EQ(mkfifo((dir / name).c_str(), 0600), 0);
  const std::string errors[] = {LoadError<Texture>(dir / "t.png"), LoadError<Sprite>(dir / "s.json"),
                                LoadError<Material>(dir / "m.json"), LoadError<Mesh>(dir / "mesh.json"),
                                LoadError<AudioClip>(dir / "c.wav"), LoadError<AudioClip>(dir / "c.ogg")};
  for (const std::string& error : errors) EXPECT_NE(error.find("not"), std::string::npos) << error;
}

TEST(AssetReaders, DamagedPicturesAndSoundsEndInAnError) {
  test::TestWorld world;
  test::TempDirectory dir;
  std::ifstream tone(ZUDAV_TEST_DATA "/audio_tone.ogg", std::ios::binary);
  const std::string ogg(std::istreambuf_iterator<char>(tone), {});
  // The PNG signature with a header chunk that claims a picture of 0 x 4 billion pixels.
  const std::string badHeader = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\xff\xff\xff\xff\x08\x06\0\0\0\0\0\0\0", 33);
  test::TempDirectory::Write(dir / "header.png", badHeader);
  test::TempDirectory::Write(dir / "cut.png", badHeader.substr(0, 12));
  test::TempDirectory::Write(dir / "cut.ogg", ogg.substr(0, 60));
  test::TempDirectory::Write(dir / "text.png", "{\"shader\": \"Unlit\"}\n");
  std::string garbled = ogg;
  for (size_t i = 200; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(garbled[i] ^ 0x5a);
  test::TempDirectory::Write(dir / "garbled.ogg", garbled);

  for (const char* name : {"header.png", "cut.png"}) {
    const std::string error = LoadError<Texture>(dir / name);
    EXPECT_NE(error.find(std::string("texture \"") + dir / name + "\": "), std::string::npos) << error;
  }
  EXPECT_NE(LoadError<Texture>(dir / "text.png").find("not a PNG picture"), std::string::npos) << "a text file named .png";
  EXPECT_NE(LoadError<Texture>(dir / "cut.png").find("the file ends before its picture does"), std::string::npos);
  // A text chunk declaring 2 GB in a file of a hundred bytes is refused before it is allocated.
  test::TestWorld fixtures;
  fixtures.UseAssets(ZUDAV_TEST_DATA "/baddata");
  EXPECT_NE(LoadError<Texture>("Textures/HugeTextChunk.png").find("tEXt: chunk data is too large"), std::string::npos);
  EXPECT_NE(LoadError<AudioClip>(dir / "cut.ogg").find("not a readable OGG Vorbis file"), std::string::npos);
  // A garbled stream may still give some sound; it must not give anything else.
  const std::string garbledError = LoadError<AudioClip>(dir / "garbled.ogg");
  EXPECT_TRUE(garbledError == "loaded" || garbledError.find("not a readable") != std::string::npos) << garbledError;
}

// A folder, a link that loops or a file that may not be read, where a file of any kind belongs, is
// named in the same words for every kind; none ends in a raw filesystem error.
TEST(AssetReaders, AFolderALoopOrAnUnreadableFileIsNamedAlikeForEveryKind) {
  test::TestWorld world;
  test::TempDirectory dir;
  world.UseAssets(dir / "");
  const auto sceneError = [](const std::string& path) {
    try {
      if (path.starts_with("Scenes/")) LoadSceneFile(path.substr(7, path.size() - 12));
      else ReadScene("Test", R"({"objects": [{"id": "p", "prefab": ")" + path + R"("}]})", "Test.json");
    } catch (const SceneLoadError& e) {
      return std::string(e.what());
    }
    return std::string("loaded");
  };
  struct Kind {
    const char* extension;
    std::function<std::string(const std::string&)> load;
  };
  const Kind kinds[] = {{"json", sceneError}, {"json", sceneError}, {"png", LoadError<Texture>}, {"json", LoadError<Material>},
                        {"json", LoadError<Sprite>}, {"json", LoadError<Mesh>}, {"wav", LoadError<AudioClip>}};
  const char* folders[] = {"Scenes", "Prefabs", "Textures", "Materials", "Sprites", "Meshes", "Sounds"};
  for (size_t k = 0; k < std::size(kinds); ++k) {
    const std::string base = std::string(folders[k]) + "/";
    const std::string folder = base + "Folder." + kinds[k].extension, loop = base + "Loop." + kinds[k].extension,
                      locked = base + "Locked." + kinds[k].extension;
    std::filesystem::create_directories(dir / folder);
    std::filesystem::create_symlink("Loop." + std::string(kinds[k].extension), dir / loop);
    test::WriteUnreadable(dir / locked, "{}");
    for (const std::string& path : {folder, loop}) {
      SCOPED_TRACE(path);
      EXPECT_NE(kinds[k].load(path).find("asset \"" + path + "\" is not a regular file"), std::string::npos) << kinds[k].load(path);
    }
    SCOPED_TRACE(locked);
    const std::string error = test::AsNobody([&] { return kinds[k].load(locked); });
    EXPECT_NE(error.find("asset \"" + locked + "\" cannot be read (Permission denied)"), std::string::npos) << error;
  }

  // A caption is optional: one that is no readable file is passed over with a warning.
  std::filesystem::create_directories(dir / CaptionPath("Sounds/Folder.wav"));
  std::filesystem::create_symlink(std::filesystem::path(CaptionPath("Sounds/Loop.wav")).filename(), dir / CaptionPath("Sounds/Loop.wav"));
  ASSERT_EQ(mkfifo((dir / CaptionPath("Sounds/Pipe.wav")).c_str(), 0600), 0);
  for (const char* clip : {"Sounds/Folder.wav", "Sounds/Loop.wav", "Sounds/Pipe.wav"}) {
    const int warnings = world.CountLog(LogType::Warning);
    EXPECT_FALSE(LoadCaption(clip).has_value());
    EXPECT_EQ(world.CountLog(LogType::Warning), warnings + 1) << clip;
    EXPECT_NE(world.log().back().message.find("is not a regular file"), std::string::npos) << world.log().back().message;
  }
}

}  // namespace
}  // namespace zudav
