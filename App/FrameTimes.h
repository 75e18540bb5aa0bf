#pragma once
// How long each frame's own work took, for --bench.
#include <cstdint>
#include <vector>

#include "App/JsonLines.h"

namespace zudav {

class FrameTimes {
 public:
  void Add(double microseconds) { samples_.push_back(microseconds); }
  // {"frames":N,"mean_us":…,"p50_us":…,"p99_us":…,"max_us":…}; percentiles by nearest rank.
  JsonLine Summary() const;

 private:
  std::vector<double> samples_;
};

}  // namespace zudav
