/*
 * Looks up one randomly picked key at the start and shows the result.
 */
#include "Scripts/Story/MetinSecici.h"

#include "Platform/Core/Random.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

void MetinSecici::Start() {
  // An empty list has no element to index, so this must come before the pick.
  if (yazi.empty()) return;
  text->text = texts::Get(yazi[Random::Range(0, static_cast<int>(yazi.size()))]);
}

ZUDAV_REGISTER(MetinSecici) {
  Register<MetinSecici>("MetinSecici").Field("yazi", &MetinSecici::yazi).Field("text", &MetinSecici::text).Required();
}

}  // namespace zudav
