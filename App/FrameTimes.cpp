/*
 * Reduces the collected frame times to a count, a mean, two percentiles and a maximum, working on
 * a sorted copy so the samples keep their order.
 */
#include "App/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zudav {
namespace {

double Rounded(double microseconds) { return std::round(microseconds * 10) / 10; }

}  // namespace

JsonLine FrameTimes::Summary() const {
  JsonLine summary = {{"frames", samples_.size()}};
  // With no samples there is only the count; the mean would divide by zero.
  if (samples_.empty()) return summary;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // Of 10 samples, p50 takes the 5th smallest and p99 rounds 9.9 up to the 10th.
  const auto rank = [&](double p) {
    const auto nearest = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(nearest, 1, sorted.size()) - 1];
  };
  summary["mean_us"] = Rounded(std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size()));
  summary["p50_us"] = Rounded(rank(0.50));
  summary["p99_us"] = Rounded(rank(0.99));
  summary["max_us"] = Rounded(sorted.back());
  return summary;
}

}  // namespace zudav
