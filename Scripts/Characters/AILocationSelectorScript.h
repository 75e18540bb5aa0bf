#pragma once
// The wander target: choosing a target moves this component's own object onto one of the school's
// authored locations, whose position the asking character then reads.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AmbienceScript;
class SceneObject;

class AILocationSelectorScript : public Component {
 public:
  static constexpr int kHallwayLocations = 16;

  // 0..15 lie in hallways; 16..28 are reached only by school-wide choices.
  std::vector<Ref<SceneObject>> newLocation = std::vector<Ref<SceneObject>>(29);
  Ref<AmbienceScript> ambience;  // asked to perhaps sound at each new target but the quarter's

  void GetNewTarget();         // anywhere in the school
  void GetNewTargetHallway();  // hallways only
  void QuarterExclusive();     // hallways without the first location

 private:
  void MoveTo(float low, float high);

  int id = 0;
};

}  // namespace zudav
