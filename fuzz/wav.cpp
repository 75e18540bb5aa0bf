// A sound file in the WAV format.
#include "Platform/Audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  try {
    AudioClip::DecodeWav(fuzz::Text(data, size), "Fuzz.wav");
  } catch (const AssetError&) {
  }
  return 0;
}
