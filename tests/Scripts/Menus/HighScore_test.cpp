#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Prefs/Prefs.h"
#include "Platform/Prefs/PrefsFile.h"
#include "Scripts/Menus/Settings.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

// A stored high score that is no count of notebooks is dropped, and the file as it was is kept
// beside it first, as every other damaged value's is.
TEST(HighScore, OneOfTheWrongKindIsDroppedAfterTheFileIsCopiedAside) {
  for (const char* fixture : {"HighScoreText", "HighScoreNegative", "HighScoreFraction", "HighScoreTiny"}) {
    SCOPED_TRACE(fixture);
    test::TestWorld world;
    test::TempDirectory dir;
    const std::string path = dir / "prefs.json";
    const std::string text = test::TempDirectory::Read(std::string(ZUDAV_TEST_DATA "/baddata/Prefs/") + fixture + ".json");
    test::TempDirectory::Write(path, text);
    Prefs::Use(std::make_unique<PrefsFile>(path));
    EXPECT_EQ(settings::HighScore("HighBooks"), 0);
    ASSERT_EQ(world.CountLog(LogType::Warning), 1);
    EXPECT_NE(world.log().back().message.find("copied to " + path + ".corrupt"), std::string::npos) << world.log().back().message;
    EXPECT_EQ(test::TempDirectory::Read(path + ".corrupt"), text) << "kept as it was";
    EXPECT_FALSE(Prefs::HasKey("HighBooks"));
    EXPECT_EQ(Prefs::GetString("Language"), "tr") << "the other keys stay";
  }
}

}  // namespace
}  // namespace zudav
