/*
 * Compares each position with the previous one and with an anchor that is set anew, along with its
 * time, whenever the circle is left; the first check answers no.
 */
#include "Platform/Navigation/StandingStill.h"

#include "Platform/Core/Time.h"

namespace zudav {

bool StandingStill::Check(const Vector3& position) {
  const bool first = !checked_;
  const bool stepped = first || glm::length(position - previous_) >= kStep;
  checked_ = true;
  previous_ = position;
  if (first || glm::length(position - anchor_) > kRadius) {
    anchor_ = position;
    anchoredAt_ = Time::time;
  }
  return !stepped || Time::time - anchoredAt_ >= kSeconds;
}

}  // namespace zudav
