#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Render/PngFile.h"
#include "Platform/Serialization/Json.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An open door shows the room behind it: its pictures leave the doorway see-through and are drawn
// cut out, where an opaque picture of a dark room would hide whatever the room holds.
TEST(OpenDoorPictures, LeaveTheDoorwaySeeThrough) {
  const fs::path assets = ZUDAV_ASSETS_DIR;
  for (const char* prefab : {"ClassroomDoor", "FacultyDoor", "OfficeDoor", "SwingingDoor"}) {
    const Json door = ParseJsonWithComments(Read(assets / "Prefabs" / (std::string(prefab) + ".json")));
    for (const Json& component : door["components"]) {
      if (!component.contains("open")) continue;
      for (const char* face : {"open", "openOutside"}) {
        const std::string materialPath = component[face];
        SCOPED_TRACE(std::string(prefab) + " " + face + " " + materialPath);
        const Json material = ParseJsonWithComments(Read(assets / materialPath));
        EXPECT_EQ(material["shader"], "Cutout");
        const DecodedPng picture = DecodePng(Read(assets / material["texture"].get<std::string>()));
        ASSERT_GT(picture.width, 0);
        const size_t centre = (size_t(picture.height / 2) * picture.width + picture.width / 2) * 4;
        EXPECT_LT(picture.rgba[centre + 3], 128) << "the doorway's middle is opaque";
      }
    }
  }
}

}  // namespace
}  // namespace zudav
