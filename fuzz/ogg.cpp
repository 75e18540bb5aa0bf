// A sound file in the OGG format.
#include "Platform/Audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  try {
    AudioClip::DecodeOgg(fuzz::Text(data, size), "Fuzz.ogg");
  } catch (const AssetError&) {
  }
  return 0;
}
