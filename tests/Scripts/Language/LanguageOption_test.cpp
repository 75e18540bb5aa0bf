// Choosing a language in the game's own menu.
#include <gtest/gtest.h>

#include "Platform/Prefs/Prefs.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Scripts/Menus/MenuClicks.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

// World.Object skips inactive objects and the Text pointer is used unchecked, so the named object
// must be active and carry a Text. The options screen's labels can be read only while that screen
// is open.
std::string TextOf(test::TestWorld& world, const std::string& name) {
  return world.Object(name).GetComponent<Text>()->text;
}

TEST(LanguageOption, ChoosingTurkishRebuildsTheMenuInTurkishOnTheOptionsScreen) {
  test::TestWorld world;
  // OptionsSet at 1 marks the options as already stored, so the menu does not go through its
  // first-run defaults here.
  world.prefs().SetInt("OptionsSet", 1);
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  EXPECT_EQ(TextOf(world, "storyButtonLabel"), "Story");
  EXPECT_EQ(TextOf(world, "highScore"), "Endless mode\nHigh Score: 0 Notebooks");
  test::ClickOn(world, "optionsButton");
  EXPECT_TRUE(world.Object("English").GetComponent<Toggle>()->isOn());
  test::ClickOn(world, "Türkçe");
  // Storing the language loads MainMenu a second time, and these frames let the new scene start
  // before its texts are read.
  world.Step(2);

  EXPECT_EQ(world.prefs().GetString("Language"), "tr");
  // One load is the explicit one above, the other comes from clicking the language toggle.
  EXPECT_EQ(world.loadedScenes().size(), 2u) << "the menu was built again";
  EXPECT_TRUE(world.Object("Türkçe").GetComponent<Toggle>()->isOn()) << "the options screen is open again";
  EXPECT_FALSE(world.Object("English").GetComponent<Toggle>()->isOn());
  EXPECT_EQ(TextOf(world, "optionsScreenTitle"), "Seçenekler");
  EXPECT_EQ(TextOf(world, "frameRateValue"), "Sınır yok");
  EXPECT_EQ(TextOf(world, "storyButtonLabel"), "Hikâye");
  EXPECT_EQ(TextOf(world, "highScore"), "Sonsuz mod\nEn yüksek puan: 0 defter");
  // A key absent from the Turkish table would log a warning and show English, so a zero sum also
  // covers the labels not compared here.
  EXPECT_EQ(world.CountLog(LogType::Error) + world.CountLog(LogType::Warning), 0);

  test::ClickOn(world, "English");
  world.Step(2);
  EXPECT_EQ(TextOf(world, "optionsScreenTitle"), "Options");
  EXPECT_EQ(world.prefs().GetString("Language"), "en");
}

TEST(LanguageOption, AStoredLanguageWithoutATableIsRemovedWithTheOtherMends) {
  test::TestWorld world;
  world.prefs().SetInt("OptionsSet", 1);
  // A language name with no table behind it. OptionsSet is already 1, so it is the check of stored
  // values that has to remove it.
  world.prefs().SetString("Language", "klingon");
  world.engine().LoadSceneNow("MainMenu");
  world.Step(2);
  EXPECT_FALSE(world.prefs().HasKey("Language"));
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  EXPECT_EQ(TextOf(world, "storyButtonLabel"), "Story") << "the locale's language (English in tests)";
}

}  // namespace
}  // namespace zudav
