#include "Platform/Prefs/Prefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <functional>

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/Prefs/PrefsFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "support/Unreadable.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

TEST(Prefs, TypedValuesWithDefaults) {
  test::TestWorld world;
  EXPECT_FALSE(Prefs::HasKey("HighBooks"));
  EXPECT_EQ(Prefs::GetInt("HighBooks"), 0);
  EXPECT_EQ(Prefs::GetFloat("MouseSensitivity"), 0.0f);
  EXPECT_EQ(Prefs::GetString("CurrentMode"), "");
  EXPECT_EQ(Prefs::GetInt("HighBooks", 7), 7);

  Prefs::SetInt("HighBooks", 12);
  Prefs::SetFloat("MouseSensitivity", 200);
  Prefs::SetString("CurrentMode", "endless");
  EXPECT_EQ(Prefs::GetInt("HighBooks"), 12);
  EXPECT_EQ(Prefs::GetFloat("MouseSensitivity"), 200.0f);
  EXPECT_EQ(Prefs::GetString("CurrentMode"), "endless");
  // Another kind of value reads as the default.
  EXPECT_EQ(Prefs::GetFloat("HighBooks", -1), -1.0f);
  // Reading an int as a string does not convert it: the result is empty, not "12".
  EXPECT_EQ(Prefs::GetString("HighBooks"), "");
  EXPECT_EQ(Prefs::GetInt("CurrentMode"), 0);

  // Writing replaces the kind along with the value, so the key now reads as a string.
  Prefs::SetString("HighBooks", "replaced");
  EXPECT_EQ(Prefs::GetString("HighBooks"), "replaced");
  Prefs::DeleteKey("HighBooks");
  EXPECT_FALSE(Prefs::HasKey("HighBooks"));
  EXPECT_TRUE(Prefs::HasKey("CurrentMode"));
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::store().values().empty());
}

TEST(Prefs, EachEngineStartsWithAnEmptyStore) {
  {
    test::TestWorld world;
    Prefs::SetInt("OptionsSet", 1);
  }
  test::TestWorld world;
  EXPECT_FALSE(Prefs::HasKey("OptionsSet"));
}

TEST(PrefsFile, SavedValuesComeBackWithTheirKinds) {
  test::TempDirectory dir;
  const std::string path = dir / "config/zudav/prefs.json";  // the folders do not exist yet
  {
    PrefsFile store(path);
    EXPECT_TRUE(store.values().empty());
    // The largest 32-bit int, which a float could not hold exactly.
    store.SetInt("HighBooks", 2147483647);
    store.SetInt("Negative", -3);
    // A whole number on purpose: the file must still mark it as a float, or it would come back as
    // an int and read as 0 through GetFloat.
    store.SetFloat("MouseSensitivity", 200);
    store.SetFloat("Fraction", 0.1f);
    store.SetString("InputBinding_Interact", "0,323");
    store.SetString("Scene", "ArabaKazasıKötüSon");
    store.Save();
  }
  // A finished save must leave no temporary file at this name.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  PrefsFile again(path);
  EXPECT_EQ(again.GetInt("HighBooks"), 2147483647);
  EXPECT_EQ(again.GetInt("Negative"), -3);
  EXPECT_EQ(again.GetFloat("MouseSensitivity"), 200.0f);
  EXPECT_EQ(again.GetInt("MouseSensitivity"), 0) << "a float stays a float";
  EXPECT_EQ(again.GetFloat("Fraction"), 0.1f);
  EXPECT_EQ(again.GetString("InputBinding_Interact"), "0,323");
  EXPECT_EQ(again.GetString("Scene"), "ArabaKazasıKötüSon");

  again.DeleteKey("Negative");
  again.Save();
  // A deletion reaches the file with the next Save, like a changed value.
  EXPECT_FALSE(PrefsFile(path).HasKey("Negative"));
}

TEST(PrefsFile, AnUnreadableFileIsMovedAsideWithOneWarning) {
  const char* contents[] = {
      "{\"HighBooks\": 3",             // cut short
      "",                              // empty
      "[1, 2]",                        // not an object
      "{\"HighBooks\": 1e400}",      // beyond a double
  };
  for (const char* text : contents) {
    SCOPED_TRACE(text);
    // The world comes first, so that its log catches the warning given while the file is read.
    test::TestWorld world;
    test::TempDirectory dir;
    const std::string path = dir / "prefs.json";
    test::TempDirectory::Write(path, text);
    Prefs::Use(std::make_unique<PrefsFile>(path));
    EXPECT_EQ(world.CountLog(LogType::Warning), 1);
    EXPECT_TRUE(Prefs::store().values().empty());
    EXPECT_EQ(test::TempDirectory::Read(path + ".corrupt"), text) << "kept as it was";
    // The file was moved and not copied, so the path is free until the next save.
    EXPECT_FALSE(fs::exists(path));
    Prefs::SetInt("HighBooks", 4);
    Prefs::Save();
    EXPECT_EQ(PrefsFile(path).GetInt("HighBooks"), 4);
    // Neither the save nor reading the new file may warn again.
    EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  }
}

// A value of no kind the store holds costs that key alone; the file as it was is kept beside.
TEST(PrefsFile, ABadValueLosesOnlyItsKeyAndTheFileIsCopiedAside) {
  // 5000000000 is more than a 32-bit int holds, and 1e39 more than a float, whose limit is about
  // 3.4e38. Both still fit a double, so the file parses and one key is lost, whereas 1e400 in the
  // test above costs the whole file.
  const char* badValues[] = {"true", "null", "5000000000", "[\"story\"]", "1e39"};
  for (const char* bad : badValues) {
    SCOPED_TRACE(bad);
    test::TestWorld world;
    test::TempDirectory dir;
    const std::string path = dir / "prefs.json";
    const std::string text = std::string("{\"HighBooks\": 12, \"Bad\": ") + bad + ", \"Language\": \"tr\"}";
    test::TempDirectory::Write(path, text);
    Prefs::Use(std::make_unique<PrefsFile>(path));
    EXPECT_EQ(world.CountLog(LogType::Warning), 1);
    // The warning must name the key, so that a reader of the log knows which setting went.
    EXPECT_NE(world.log().back().message.find("\"Bad\""), std::string::npos) << world.log().back().message;
    EXPECT_EQ(Prefs::GetInt("HighBooks", 0), 12);
    EXPECT_EQ(Prefs::GetString("Language", ""), "tr");
    EXPECT_FALSE(Prefs::HasKey("Bad"));
    EXPECT_EQ(test::TempDirectory::Read(path + ".corrupt"), text) << "kept as it was";
    Prefs::Save();
    // The saved file holds just the values that were kept, so opening it again gives no further
    // warning.
    EXPECT_EQ(PrefsFile(path).values(), Prefs::store().values());
    EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  }
}

TEST(PrefsFile, SavedWhenTheApplicationQuits) {
  test::TempDirectory dir;
  const std::string path = dir / "prefs.json";
  {
    test::TestWorld world;
    Prefs::Use(std::make_unique<PrefsFile>(path));
    Prefs::SetString("CurrentMode", "story");
    // Setting a value changes memory only; the file first appears when Quit saves.
    EXPECT_FALSE(fs::exists(path));
    Application::Quit();
    EXPECT_TRUE(fs::exists(path));
  }
  EXPECT_EQ(PrefsFile(path).GetString("CurrentMode"), "story");
}

// Counts the writes of the store.
struct CountingStore : PrefsStore {
  int saves = 0;
  void Save() override { ++saves; }
};

// A change is written by the end of its frame, unless the last write was less than a quarter of a
// second of real time ago (the frame driver's, whatever the game's clock does); then it waits.
TEST(Prefs, AChangeIsSavedWithinItsFrameOrAQuarterSecondAfterTheLastSave) {
  struct Frame {
    const char* what;
    float realDt;
    std::function<void()> change;
    int saves;  // after the frame
  };
  const auto set = [](int value) { return [value] { Prefs::SetInt("FrameRateCap", value); }; };
  const std::function<void()> none = [] {};
  const Frame frames[] = {
      {"nothing changed", 0.1f, none, 0},
      {"the first change", 0.1f, set(30), 1},
      {"another at once", 0.1f, set(60), 1},
      {"and another, paused", 0.1f, [] { Time::timeScale = 0; Prefs::SetInt("FrameRateCap", 90); }, 1},
      {"a quarter second since the save", 0.1f, none, 2},
      {"the same value again", 0.5f, set(90), 2},
      {"a key deleted", 0.1f, [] { Prefs::DeleteKey("FrameRateCap"); }, 3},
      {"an absent key deleted", 0.5f, [] { Prefs::DeleteKey("FrameRateCap"); }, 3},
      {"after a long quiet", 0.1f, set(30), 4},
  };
  test::TestWorld world;
  auto owned = std::make_unique<CountingStore>();
  CountingStore& store = *owned;
  Prefs::Use(std::move(owned));
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    f.change();
    world.Step(1, f.realDt);
    EXPECT_EQ(store.saves, f.saves);
  }
  Prefs::SetInt("FrameRateCap", 60);
  world.Step(1, 0.01f);
  EXPECT_EQ(store.saves, 4) << "waits for the quarter second";
  Application::Quit();
  EXPECT_EQ(store.saves, 5) << "what waits is saved at the quit";
  Application::Quit();
  EXPECT_EQ(store.saves, 5) << "nothing was left to save";
}

// The file holds a change once its frame is over: a game killed then has lost nothing.
TEST(PrefsFile, AChangeIsInTheFileWithoutAQuit) {
  test::TempDirectory dir;
  const std::string path = dir / "prefs.json";
  test::TestWorld world;
  Prefs::Use(std::make_unique<PrefsFile>(path));
  Prefs::SetInt("FrameRateCap", 30);
  world.Step();
  EXPECT_EQ(PrefsFile(path).GetInt("FrameRateCap"), 30);
}

TEST(PrefsFile, AFolderAtThePathWarnsOnceAtLoadAndAtEachSaveAndStaysAsItIs) {
  test::TestWorld world;
  test::TempDirectory dir;
  const std::string path = dir / "prefs.json";
  fs::create_directory(path);
  test::TempDirectory::Write(path + "/mine.txt", "kept");
  PrefsFile store(path);
  EXPECT_EQ(world.CountLog(LogType::Warning), 1);
  EXPECT_NE(world.log().back().message.find("is not a file"), std::string::npos) << world.log().back().message;
  store.SetInt("HighBooks", 2);
  store.Save();
  // One warning from loading and one from the failed save. The folder is not moved aside as a
  // damaged file would be, since its contents are not the store's.
  EXPECT_EQ(world.CountLog(LogType::Warning), 2);
  EXPECT_EQ(test::TempDirectory::Read(path + "/mine.txt"), "kept");
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

// Several games may share one file, a save may be killed half-way, a file may be damaged twice:
// nothing a player had is lost or overwritten.
TEST(PrefsFile, SharedKilledLinkedAndTwiceDamagedFilesLoseNothing) {
  test::TestWorld world;
  test::TempDirectory dir;
  const std::string path = dir / "prefs.json";

  test::TempDirectory::Write(path, "{broken");
  // Built only for what its constructor does, then dropped at once. The braces matter: with
  // parentheses this statement would declare a variable called path.
  PrefsFile{path};
  test::TempDirectory::Write(path, "{broken again");
  PrefsFile{path};
  EXPECT_EQ(test::TempDirectory::Read(path + ".corrupt"), "{broken");
  // The first damaged copy keeps its name, and the second gets a number instead of replacing it.
  EXPECT_EQ(test::TempDirectory::Read(path + ".corrupt.1"), "{broken again");

  // Two stores on one file save in turn through temporary files of their own.
  PrefsFile first(path), second(path);
  first.SetInt("HighBooks", 3);
  second.SetInt("HighBooks", 4);
  first.Save();
  second.Save();
  EXPECT_EQ(PrefsFile(path).GetInt("HighBooks"), 4);

  // A killed save's temporary file is removed at the next start once it is old; a fresh one may be
  // another game's save in progress.
  test::TempDirectory::Write(path + ".tmp.old123", "{}");
  test::TempDirectory::Write(path + ".tmp.new456", "{}");
  // Age is judged by the time of the last write, so the test sets one file back by an hour instead
  // of waiting.
  fs::last_write_time(path + ".tmp.old123", fs::file_time_type::clock::now() - std::chrono::hours(1));
  PrefsFile{path};
  EXPECT_FALSE(fs::exists(path + ".tmp.old123"));
  EXPECT_TRUE(fs::exists(path + ".tmp.new456"));

  // A linked file stays linked; the save replaces its target.
  const std::string real = dir / "real.json", link = dir / "link.json";
  test::TempDirectory::Write(real, "{\"HighBooks\": 1}");
  fs::create_symlink(real, link);
  PrefsFile linked(link);
  linked.SetInt("HighBooks", 9);
  linked.Save();
  // Renaming a temporary file onto the link itself would turn it into a plain file and leave the
  // real one with the old value.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(PrefsFile(real).GetInt("HighBooks"), 9);
}

// A float the file cannot hold is refused, keeping the value before it, so a save never writes one
// that the next start would have to throw away with the rest of the file.
TEST(PrefsFile, OnlyFiniteFloatsAreKept) {
  test::TestWorld world;
  test::TempDirectory dir;
  const std::string path = dir / "prefs.json";
  PrefsFile store(path);
  store.SetFloat("Sensitivity", 2.5f);
  store.SetInt("HighBooks", 7);
  store.SetFloat("Sensitivity", std::numeric_limits<float>::infinity());
  // The general setter must refuse such values as well, not just SetFloat. Each refusal gives one
  // warning, hence two.
  store.Set("Sensitivity", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(world.CountLog(LogType::Warning), 2);
  store.Save();
  PrefsFile again(path);
  EXPECT_EQ(again.GetFloat("Sensitivity"), 2.5f);
  EXPECT_EQ(again.GetInt("HighBooks"), 7);
}

TEST(PrefsFile, DefaultLocation) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/zudav/prefs.json"},
      {nullptr, "/home/u", "/home/u/.config/zudav/prefs.json"},
      {"", "/home/u", "/home/u/.config/zudav/prefs.json"},
      {"relative", "/home/u", "/home/u/.config/zudav/prefs.json"},  // not an absolute path: ignored
      {nullptr, nullptr, ""},
  };
  test::ScopedEnvironment environment;
  for (const Case& c : cases) {
    environment.Set("XDG_CONFIG_HOME", c.xdg);
    environment.Set("HOME", c.home);
    EXPECT_EQ(DefaultPrefsPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

// A file the game may not read is no damaged file: it is named as unreadable, left where it is and
// never saved over.
TEST(PrefsFile, AnUnreadableFileIsLeftAsItIsAndNotSavedOver) {
  test::TestWorld world;
  test::TempDirectory dir;
  const std::string path = dir / "prefs.json";
  const std::string text = test::TempDirectory::Read(ZUDAV_TEST_DATA "/baddata/Prefs/Readable.json");
  test::WriteUnreadable(path, text);
  auto store = test::AsNobody([&] { return std::make_unique<PrefsFile>(path); });
  ASSERT_EQ(world.CountLog(LogType::Warning), 1);
  EXPECT_NE(world.log().back().message.find("cannot be read (Permission denied)"), std::string::npos) << world.log().back().message;
  EXPECT_TRUE(store->values().empty());
  store->SetInt("HighBooks", 1);
  store->Save();
  EXPECT_EQ(world.CountLog(LogType::Warning), 2);
  EXPECT_EQ(test::TempDirectory::Read(path), text) << "kept as it was";
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

// A link whose target lies in a folder not made yet stays a link; the save makes its target.
TEST(PrefsFile, ALinkIntoAMissingFolderStaysALink) {
  test::TestWorld world;
  test::TempDirectory dir;
  const std::string link = dir / "prefs.json";
  fs::create_symlink("gone/prefs.json", link);
  PrefsFile store(link);
  store.SetInt("HighBooks", 5);
  store.Save();
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(PrefsFile(dir / "gone/prefs.json").GetInt("HighBooks"), 5);
  EXPECT_EQ(world.CountLog(LogType::Warning), 0);
}

}  // namespace
}  // namespace zudav
