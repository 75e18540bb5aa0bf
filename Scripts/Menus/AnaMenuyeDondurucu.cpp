/*
 * Loads the scene named MainMenu when something bound by name to the Tiklama operation runs it; no
 * state is kept.
 */
#include "Scripts/Menus/AnaMenuyeDondurucu.h"

#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void AnaMenuyeDondurucu::Tiklama() { SceneManager::LoadScene("MainMenu"); }

ZUDAV_REGISTER(AnaMenuyeDondurucu) {
  Register<AnaMenuyeDondurucu>("AnaMenuyeDondurucu").Operation("Tiklama", &AnaMenuyeDondurucu::Tiklama);
}

}  // namespace zudav
