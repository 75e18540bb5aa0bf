#pragma once
// A sound asset: WAV (any format SDL reads) or OGG Vorbis, decoded once to float samples.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Assets.h"

namespace zudav {

class AudioClip : public Asset {
 public:
  int frequency = 0;        // sample frames per second
  int channels = 0;
  int samples = 0;          // sample frames (one value per channel each)
  std::vector<float> data;  // interleaved, samples * channels values in [-1, 1]

  float length() const { return frequency > 0 ? static_cast<float>(samples) / frequency : 0.0f; }

  // The sum of channel 0's sizes (absolute values) over the sample frames from `from` to `to`,
  // read off running sums kept every 16 frames, which the first call works out. Not for the
  // sound card's thread.
  double LevelSum(double from, double to) const;

  // A clip made in code (generated sound, tests); `interleaved` holds whole frames.
  static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int frequency);

  // A file's bytes decoded; throws AssetError naming `label` when they are not a readable file.
  static std::shared_ptr<AudioClip> DecodeWav(const std::string& bytes, const std::string& label);
  static std::shared_ptr<AudioClip> DecodeOgg(const std::string& bytes, const std::string& label);

 private:
  mutable std::vector<double> levelSums_;  // before each 16-frame block, and at the end
};

}  // namespace zudav
