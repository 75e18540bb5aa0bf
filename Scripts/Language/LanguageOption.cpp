/*
 * Carries a language change across a scene reload. Update spots a toggle that is on for a language
 * other than the current one, stores that choice, raises a flag held by the engine and reloads the
 * scene. The new scene's Start sets the toggles to match, takes the flag down and opens the
 * options.
 */
#include "Scripts/Language/LanguageOption.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Subsystem.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Toggle.h"
#include "Scripts/Language/Language.h"

namespace zudav {

namespace {
// Set while the scene reloads for a new language, so that the new scene reopens the options.
struct LanguageReload : Subsystem {
  bool reopenOptions = false;
};
}  // namespace

void LanguageOption::Start() {
  const std::string current = language::Current();
  for (size_t i = 0; i < toggles.size() && i < language::All().size(); ++i)
    if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(language::All()[i] == current);
  bool& reopen = Engine::Current().Get<LanguageReload>().reopenOptions;
  if (!reopen) return;
  reopen = false;
  options->SetActive(true);
}

void LanguageOption::Update() {
  if (!options || !options->activeInHierarchy()) return;
  const std::string current = language::Current();
  for (size_t i = 0; i < toggles.size() && i < language::All().size(); ++i) {
    const std::string& code = language::All()[i];
    // The current language's toggle may still be on beside the new one, so it is skipped; the
    // first other toggle that is on wins.
    if (!toggles[i] || !toggles[i]->isOn() || code == current) continue;
    language::Choose(code);
    Engine::Current().Get<LanguageReload>().reopenOptions = true;
    SceneManager::LoadScene(SceneManager::activeSceneName());
    return;
  }
}

ZUDAV_REGISTER(LanguageOption) {
  Register<LanguageOption>("LanguageOption")
      .Field("toggles", &LanguageOption::toggles)
      .Field("options", &LanguageOption::options).Required();
}

}  // namespace zudav
