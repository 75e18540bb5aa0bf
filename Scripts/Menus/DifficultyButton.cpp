/*
 * Steps the stored difficulty and redraws the label from the store after each step. No level is
 * kept here, so label and setting agree after every click.
 */
#include "Scripts/Menus/DifficultyButton.h"

#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Language/TextTable.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {
namespace {
// Indexed directly by the stored level, so the order must match the levels and each possible level
// needs an entry.
constexpr const char* kLevelNames[] = {"difficulty.easy", "difficulty.normal", "difficulty.hard"};
}  // namespace

void DifficultyButton::Start() { Show(); }

void DifficultyButton::Next() {
  const IntSetting& level = settings::kDifficulty;
  Prefs::SetInt(level.key, settings::Get(level) == level.max ? level.min : settings::Get(level) + 1);
  Show();
}

void DifficultyButton::Show() {
  label->text = texts::Get(kLevelNames[settings::Get(settings::kDifficulty)]);
}

ZUDAV_REGISTER(DifficultyButton) {
  Register<DifficultyButton>("DifficultyButton")
      .Field("label", &DifficultyButton::label).Required()
      .Operation("Next", &DifficultyButton::Next);
}

}  // namespace zudav
