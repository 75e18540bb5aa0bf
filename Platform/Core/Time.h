#pragma once
#include <cstdint>

namespace zudav {

// The frame clock. `deltaTime` is the real frame time capped at `maximumDeltaTime`, times `timeScale`;
// inside FixedUpdate it reads `fixedDeltaTime`. The time scale is global and survives scene loads.
struct Time {
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline double time = 0;
  static inline double unscaledTime = 0;
  static inline double realtimeSinceStartup = 0;
  static inline uint64_t frameCount = 0;
  static inline bool inFixedStep = false;

  static void Reset();
};

}  // namespace zudav
