/*
 * Checks the table that links key names to numeric codes, in both directions. The first test walks
 * the whole table for consistency, the second pins single entries to fixed numbers, and the third
 * covers names and numbers the table lacks.
 */
#include "Platform/Input/KeyCode.h"

#include <gtest/gtest.h>

#include <set>

namespace zudav {
namespace {

TEST(KeyCode, EveryNameOfTheTableRoundTrips) {
  std::set<std::string> names;
  int32_t last = -1;
  for (const KeyCodeEntry& e : AllKeyCodes()) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(names.insert(e.name).second) << "listed twice";
    // Equal neighbours are allowed because aliases share a code; starting from -1 lets code 0
    // pass.
    EXPECT_GE(static_cast<int32_t>(e.code), last) << "out of order";
    last = static_cast<int32_t>(e.code);
    EXPECT_EQ(ParseKeyCode(e.name), e.code);
    // For an alias, KeyCodeName gives the main name instead, which must still lead back to the
    // same code.
    EXPECT_EQ(ParseKeyCode(KeyCodeName(e.code)), e.code);
  }
  // The table's twenty groups, aliases included.
  EXPECT_EQ(names.size(), 337u);
}

TEST(KeyCode, NumbersAndNames) {
  struct Case {
    const char* name;
    int32_t code;
    // Differs from name only for aliases: RightCommand and RightApple both show as RightMeta.
    const char* shown;  // what the code shows as
  };
  // Joystick codes run in blocks of 20 from 350: Joystick3Button10 is 350 + 2 * 20 + 10 = 400. F16
  // does not follow F15 but starts at 670.
  const Case cases[] = {
      {"None", 0, "None"},
      {"Backspace", 8, "Backspace"},
      {"Delete", 127, "Delete"},
      {"Slash", 47, "Slash"},
      {"Alpha0", 48, "Alpha0"},
      {"At", 64, "At"},
      {"BackQuote", 96, "BackQuote"},
      {"A", 97, "A"},
      {"Z", 122, "Z"},
      {"Tilde", 126, "Tilde"},
      {"Keypad9", 265, "Keypad9"},
      {"KeypadEquals", 272, "KeypadEquals"},
      {"PageDown", 281, "PageDown"},
      {"F15", 296, "F15"},
      {"LeftShift", 304, "LeftShift"},
      {"RightMeta", 309, "RightMeta"},
      {"RightCommand", 309, "RightMeta"},
      {"RightApple", 309, "RightMeta"},
      {"LeftMeta", 310, "LeftMeta"},
      {"LeftCommand", 310, "LeftMeta"},
      {"LeftApple", 310, "LeftMeta"},
      {"AltGr", 313, "AltGr"},
      {"Menu", 319, "Menu"},
      {"Mouse0", 323, "Mouse0"},
      {"Mouse6", 329, "Mouse6"},
      {"JoystickButton19", 349, "JoystickButton19"},
      {"Joystick1Button0", 350, "Joystick1Button0"},
      {"Joystick3Button10", 400, "Joystick3Button10"},
      {"Joystick8Button19", 509, "Joystick8Button19"},
      {"F16", 670, "F16"},
      {"F24", 678, "F24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseKeyCode(c.name), static_cast<KeyCode>(c.code));
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(c.code)), c.shown);
  }
  EXPECT_EQ(MouseButtonKey(1), KeyCode::Mouse1);
}

TEST(KeyCode, UnknownNamesAndUnnamedNumbers) {
  // Names match exactly: case counts, a leading space is not trimmed, and digits are not read as a
  // code, even though 309 is one.
  for (const char* name : {"", "a", "mouse0", "Mouse7", "Joystick9Button0", "F25", " A", "309"})
    EXPECT_EQ(ParseKeyCode(name), std::nullopt) << name;
  // A code without a name shows as its decimal number, negative ones included.
  for (int32_t code : {1, 128, 255, 297, 314, 320, 510, 669, 679, -5})
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(code)), std::to_string(code));
}

}  // namespace
}  // namespace zudav
