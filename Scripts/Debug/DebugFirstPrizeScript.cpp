/*
 * Moves this object along with `first` every frame, and leaves it where it is while `first` is
 * unset.
 */
#include "Scripts/Debug/DebugFirstPrizeScript.h"

#include "Platform/Core/Transform.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {
constexpr float kAhead = 3;
}  // namespace

void DebugFirstPrizeScript::Update() {
  if (!first) return;
  const Transform& prize = first->transform();
  const Vector3 f = prize.forward();
  // A forward of (0.8, 0, 0.6) rounds to (1, 0, 1) and gives the offset (3, 0, 3); the height
  // stays the prize's own.
  transform().SetPosition(prize.position() +
                          Vector3(kAhead * math::RoundToInt(f.x), 0, kAhead * math::RoundToInt(f.z)));
}

ZUDAV_REGISTER(DebugFirstPrizeScript) {
  Register<DebugFirstPrizeScript>("DebugFirstPrizeScript").Field("first", &DebugFirstPrizeScript::first);
}

}  // namespace zudav
