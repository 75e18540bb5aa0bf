/*
 * Sets its text once, at start, to a "v" joined to the version literal at compile time.
 */
#include "Scripts/Menus/VersionText.h"

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Version.h"

namespace zudav {

void VersionText::Start() { text->text = "v" ZUDAV_VERSION; }

ZUDAV_REGISTER(VersionText) {
  Register<VersionText>("VersionText").Field("text", &VersionText::text).Required();
}

}  // namespace zudav
