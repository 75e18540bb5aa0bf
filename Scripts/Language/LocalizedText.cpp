/*
 * Fills the neighbouring Text once on waking, from the text table by key; with no Text on the
 * object it logs an error and changes nothing.
 */
#include "Scripts/Language/LocalizedText.h"

#include "Platform/Core/Log.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

void LocalizedText::Awake() {
  Text* text = GetComponent<Text>();
  if (!text) {
    Log::Error("LocalizedText \"" + key + "\" on " + name() + " has no Text beside it");
    return;
  }
  text->text = texts::Get(key);
}

ZUDAV_REGISTER(LocalizedText) { Register<LocalizedText>("LocalizedText").Field("key", &LocalizedText::key); }

}  // namespace zudav
