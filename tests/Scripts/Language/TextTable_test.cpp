// The text tables: the shipped pair, the language the locale picks, and what bad tables do.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "Platform/Core/Assets.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/Language/Language.h"
#include "Scripts/Language/TextTable.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(TextTable, TheLocaleChoosesTurkishOnlyWhenTheFirstVariableSetSaysSo) {
  struct Case {
    const char *lcAll, *lcMessages, *lang, *expected;
  };
  // Each row gives LC_ALL, LC_MESSAGES and LANG in order of precedence. In the fifth row LC_ALL is
  // "C", so the answer is "en" although both later variables name Turkish. In the last row "de_DE"
  // settles it the same way: a language without a table gives English, not the next variable.
  const Case cases[] = {
      {nullptr, nullptr, "tr_TR.UTF-8", "tr"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "en"},
      {"", "tr_TR", "en_US", "tr"},   // an empty variable counts as unset
      {"C", "tr_TR", "tr_TR", "en"},  // LC_ALL overrides the others
      {nullptr, "de_DE", "tr_TR", "en"},
  };
  // A null pointer must not be streamed as a C string, hence the "-" in the failure message for an
  // unset variable.
  for (const Case& c : cases)
    EXPECT_EQ(language::FromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

// Every language has every key, with the same values to fill in, so no screen falls back to English.
TEST(TextTable, TheShippedTablesHaveTheSameKeysAndPlaceholders) {
  const auto read = [](const std::string& language) {
    return ParseJsonWithComments(Assets::ReadText(texts::TablePath(language)));
  };
  // Gathers the distinct {n} slots of a text. A set ignores order and repeats, so "{1} of {0}"
  // matches "{0}: {1}, {0}", and a translation may reorder its values freely.
  const auto placeholders = [](const std::string& text) {
    std::set<std::string> found;
    const std::regex slot(R"(\{\d+\})");
    for (std::sregex_iterator it(text.begin(), text.end(), slot), end; it != end; ++it) found.insert(it->str());
    return found;
  };
  const Json english = read(language::kEnglish);
  for (const std::string& code : language::All()) {
    SCOPED_TRACE(code);
    const Json table = read(code);
    // Equal sizes, together with the check below that each English key is present, prove that the
    // key sets are equal. Neither check would do so alone: the first misses a renamed key, the
    // second an extra one.
    ASSERT_EQ(table.size(), english.size());
    for (const auto& [key, text] : english.items()) {
      // Stops before table[key] is read, as indexing a const Json with an absent key is not
      // allowed.
      ASSERT_TRUE(table.contains(key)) << key;
      EXPECT_EQ(placeholders(table[key].get<std::string>()), placeholders(text.get<std::string>())) << key;
    }
  }
}

TEST(TextTable, FormatFillsTheNumberedValuesInTheChosenLanguage) {
  test::TestWorld world;
  // One value is passed, so the 30 is part of the table's text and not an argument.
  EXPECT_EQ(texts::Format("hud.notebooks.story", {"7"}), "7/30 ZudavBooks");
  // The stored language is changed between two calls with no scene load, so Format has to follow
  // the preference at the next call.
  world.prefs().SetString("Language", "tr");
  EXPECT_EQ(texts::Format("hud.countdown", {"-3"}),
            "BAY KAHRETSİN VE KARDEŞLERİ SANA SALDIRACAK!\nHER 5 SANİYEDE BİR GÖRÜNMEZ KALKANIN AÇILIP KAPANIYOR.\n"
            "-3 SANİYEN KALDI!");
  EXPECT_EQ(world.CountLog(LogType::Error) + world.CountLog(LogType::Warning), 0);
}

// A modder's tables: each fault is one line, the English text (or the key) stands in, nothing stops.
TEST(TextTable, BadTablesAndUnknownKeysFallBackWithOneLineEach) {
  struct Case {
    const char* name;
    const char* turkish;  // the Turkish table's text; null: no file
    const char* shown;    // for "greeting"
    int errors, warnings;
    // Rows with five values after the name's fault get this good English table by default. Here
    // that means the rows that stop at the warning count; the last row replaces it with broken
    // JSON.
    const char* english = R"({"greeting": "Hello", "other": "Other"})";
  };
  const Case cases[] = {
      {"not JSON", "{\"greeting\": ", "Hello", 1, 0},
      {"not an object", "[\"Merhaba\"]", "Hello", 1, 0},
      {"a value that is not a text", R"({"greeting": 3})", "Hello", 1, 0},
      {"missing", nullptr, "Hello", 1, 0},
      {"a key left out", R"({"other": "Başka"})", "Hello", 0, 1},
      {"good", R"({"greeting": "Merhaba", "other": "Başka"})", "Merhaba", 0, 0},
      {"no table at all", nullptr, "greeting", 2, 0, "{"},  // each table's fault, and no line a key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the world, so it is destroyed after it and the table files exist for as long
    // as the world may read them.
    test::TempDirectory dir;
    test::TempDirectory::Write(dir / "Texts/en.json", c.english);
    if (c.turkish) test::TempDirectory::Write(dir / "Texts/tr.json", c.turkish);
    test::TestWorld world;
    world.UseAssets(dir.path().string());
    world.prefs().SetString("Language", "tr");
    // The second request must return the same text without logging again, which the counts below
    // confirm.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(texts::Get("greeting"), c.shown);
    EXPECT_EQ(world.CountLog(LogType::Error), c.errors) << "asked twice, told once";
    EXPECT_EQ(world.CountLog(LogType::Warning), c.warnings);
    // rfind with position 0 looks at the start of the message alone, so a result of 0 means that
    // the line begins with the prefix.
    for (const test::LoggedLine& line : world.log())
      if (line.type != LogType::Info) EXPECT_EQ(line.message.rfind("Texts: Texts/", 0), 0u) << line.message;
  }
}

TEST(TextTable, AKeyNoTableHasShowsAsItselfAndIsNamedOnce) {
  test::TestWorld world;
  EXPECT_EQ(texts::Get("menu.nosuchthing"), "menu.nosuchthing");
  // The key has no {0} slot, so the value passed has nowhere to go and the key comes back
  // unchanged.
  EXPECT_EQ(texts::Format("menu.nosuchthing", {"1"}), "menu.nosuchthing");
  // Two lookups above, one through Get and one through Format, share a single error. The assertion
  // also guarantees that log().back() has a line to return.
  ASSERT_EQ(world.CountLog(LogType::Error), 1);
  EXPECT_NE(world.log().back().message.find("\"menu.nosuchthing\""), std::string::npos);
}

}  // namespace
}  // namespace zudav
