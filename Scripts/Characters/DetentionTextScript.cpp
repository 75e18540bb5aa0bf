/*
 * Writes the remaining lock time of a door to the Text on its own object every frame, and empties
 * it when no time is left.
 */
#include "Scripts/Characters/DetentionTextScript.h"

#include <cmath>
#include <string>

#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/World/DoorScript.h"
#include "Scripts/Language/TextTable.h"

namespace zudav {

void DetentionTextScript::Start() { text = GetComponent<Text>(); }

void DetentionTextScript::Update() {
  if (door->lockTime > 0) {
    // Rounded up, so 4.3 s reads 5 and the last 0.2 s still reads 1 instead of 0.
    const int seconds = static_cast<int>(std::ceil(door->lockTime));
    text->text = texts::Format("hud.detention", {std::to_string(seconds)});
  } else {
    text->text.clear();
  }
}

ZUDAV_REGISTER(DetentionTextScript) {
  Register<DetentionTextScript>("DetentionTextScript").Field("door", &DetentionTextScript::door).Required();
}

}  // namespace zudav
