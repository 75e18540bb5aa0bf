// Every asset reader faced with what a damaged install or a careless mod leaves in a file's place.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Picture/Sprite.h"
#include "Platform/Picture/Texture.h"
#include "support/TempDirectory.h"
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

}  // namespace
}  // namespace zudav
