#pragma once
#include <cstdint>

namespace zudav {

// One seedable source for the whole process.
struct Random {
  static void Seed(uint64_t seed);
  static int Range(int min, int max);          // [min, max); min when the range is empty
  static float Range(float min, float max);    // [min, max], both ends included
  static float value();                        // [0, 1]
};

}  // namespace zudav
