#include "Scripts/GameFlow/PickupScript.h"

#include <array>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/GameFlow/AimingRay.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Input/InputManager.h"

namespace zudav {
namespace {

constexpr float kReach = 15;

// Indexed by item id - 1.
constexpr std::array<const char*, 12> kPickupNames = {
    "Pickup_EnergyFlavoredZestyBar", "Pickup_YellowDoorLock", "Pickup_Key",        "Pickup_BSODA",
    "Pickup_Quarter",                "Pickup_Tape",           "Pickup_AlarmClock", "Pickup_WD-3D",
    "Pickup_SafetyScissors",         "Pickup_BigBoots",       "Pickup_Teleporter", "Pickup_Lokum"};

// Every pickup component sees the same click, so the first to act on it spends it: one click takes
// one pickup, once.
struct PickupClickOfTheFrame : Subsystem {
  uint64_t spentIn = ~uint64_t{0};
};

bool ClickedThisFrame() {
  InputManager* input = InputManager::Instance();  // none once the application quits
  return (input && input->GetActionKeyDown(InputAction::Interact)) || Input::GetButtonDown("Fire1");
}

}  // namespace

int PickupItemId(const std::string& objectName) {
  for (size_t i = 0; i < kPickupNames.size(); ++i)
    if (objectName == kPickupNames[i]) return static_cast<int>(i) + 1;
  return 0;
}

bool PickupInReach(const SceneObject& player, const SceneObject& pickup) {
  return math::Distance(player.transform().position(), pickup.transform().position()) < kReach;
}

void PickupScript::Update() {
  if (!ClickedThisFrame() || Time::timeScale == 0) return;
  auto& click = Engine::Current().Get<PickupClickOfTheFrame>();
  if (click.spentIn == Time::frameCount) return;
  const auto& hit = AimingRayOfTheFrame();
  if (!hit) return;
  SceneObject& aimed = *hit->object;
  const int id = PickupItemId(aimed.name);
  if (id == 0) return;
  // Measured to the pickup that was hit, whichever pickup this component belongs to.
  if (!PickupInReach(*player, aimed)) return;
  click.spentIn = Time::frameCount;
  aimed.SetActive(false);
  gc->CollectItem(id);
}

ZUDAV_REGISTER(PickupScript) {
  Register<PickupScript>("PickupScript")
      .Field("gc", &PickupScript::gc).Required()
      .Field("player", &PickupScript::player).Required();
}

}  // namespace zudav
