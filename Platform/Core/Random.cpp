/*
 * Draws every number from one Mersenne Twister that starts from a fixed seed, so a run that
 * repeats its calls repeats its draws.
 */
#include "Platform/Core/Random.h"

#include <random>

namespace zudav {
namespace {
std::mt19937_64& Source() {
  static std::mt19937_64 source(0x5eed);
  return source;
}
}  // namespace

void Random::Seed(uint64_t seed) { Source().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Source());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 2^24 + 1 equally likely steps, so both ends can be drawn.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> d(0, kSteps);
  return min + (max - min) * (static_cast<float>(d(Source())) / kSteps);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace zudav
