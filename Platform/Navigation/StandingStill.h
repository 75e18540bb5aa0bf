#pragma once
// Tells a character that stands still from one that walks, for the rules that send a character
// on once it has stopped. Comparing positions exactly misses an agent that twitches on the spot,
// between two points a fraction of a unit apart, and such a character would wait there for good.
// So it counts as standing still when it has hardly moved since the previous check, or when it has
// kept within a small circle for a while, however it moved inside it.
#include "Platform/Core/Math.h"

namespace zudav {

class StandingStill {
 public:
  static constexpr float kStep = 0.01f;   // less than this since the previous check
  static constexpr float kRadius = 0.5f;  // or within this of one point ...
  static constexpr float kSeconds = 1;    // ... for this long, in game time

  // At every check (a character's move pulse, or every frame) with where it stands now.
  bool Check(const Vector3& position);

 private:
  bool checked_ = false;
  Vector3 previous_{0};
  Vector3 anchor_{0};     // where it stood when it last left the circle round the anchor before
  double anchoredAt_ = 0;  // game time then
};

}  // namespace zudav
