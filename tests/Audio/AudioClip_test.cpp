#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Audio/AudioClip.h"

namespace zudav {
namespace {

std::string DataFile(const std::string& name) { return std::string(ZUDAV_TEST_DATA) + "/" + name; }

TEST(AudioClip, LoadsWavAndOggFiles) {
  struct Case {
    const char* file;
    int frequency, channels, samples;
  };
  // samples counts per channel: 2205 at 11025 Hz last 0.2 s, and in stereo they fill 4410 values
  // of data.
  const Case cases[] = {
      {"audio_tone_mono16.wav", 22050, 1, 2205},
      {"audio_tone_stereo8.wav", 11025, 2, 2205},
      {"audio_tone.ogg", 22050, 1, 2205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto clip = Assets::Load<AudioClip>(DataFile(c.file));
    EXPECT_EQ(clip->frequency, c.frequency);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->samples, c.samples);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / c.frequency);
    ASSERT_EQ(clip->data.size(), static_cast<size_t>(c.samples) * c.channels);
    // A 441 Hz sine at half volume: the peak is near 0.5 and a quarter period in it is near the peak.
    float peak = 0;
    for (float v : clip->data) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.5f, 0.03f);
    // Whole-number division: 22050 / 441 / 4 gives 12 and 11025 / 441 / 4 gives 6. Channels are
    // interleaved, so the index is multiplied by their number.
    const int quarter = c.frequency / 441 / 4;
    EXPECT_NEAR(clip->data[static_cast<size_t>(quarter) * c.channels], 0.5f, 0.05f);
  }
}

TEST(AudioClip, RejectsWhatItCannotRead) {
  // Damaged, absent and non-audio files all end in the same exception type.
  for (const char* file : {"audio_broken.wav", "audio_broken.ogg", "audio_missing.wav", "ui_sprite.json"}) {
    SCOPED_TRACE(file);
    EXPECT_THROW(Assets::Load<AudioClip>(DataFile(file)), AssetError);
  }
  EXPECT_THROW(AudioClip::FromSamples({0, 0, 0}, 2, 48000), AssetError);  // half a frame
  EXPECT_THROW(AudioClip::FromSamples({0}, 1, 0), AssetError);
}

// A float WAVE file whose samples are no numbers reads as silence, not as values that poison a mix.
TEST(AudioClip, SamplesThatAreNoNumbersAreSilence) {
  const float values[] = {0.25f, NAN, INFINITY, -INFINITY};
  const auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const std::string data(reinterpret_cast<const char*>(values), sizeof values);
  const std::string wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(3) + le16(1) + le32(8000) +
                          le32(32000) + le16(4) + le16(32) + "data" + le32(data.size()) + data;
  auto clip = AudioClip::DecodeWav(wav, "nan.wav");
  EXPECT_EQ(clip->data, (std::vector<float>{0.25f, 0, 0, 0}));
}

}  // namespace
}  // namespace zudav
