#include "Platform/Audio/AudioClip.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "Platform/Serialization/Registry.h"

#define STB_VORBIS_NO_PUSHDATA_API
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_vorbis.h>
#pragma GCC diagnostic pop
#undef L  // the decoder's channel macros would shadow ordinary names below
#undef C
#undef R

namespace zudav {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int frequency) {
  if (channels < 1 || channels > 8) throw AssetError("a clip has 1 to 8 channels, not " + std::to_string(channels));
  if (frequency <= 0) throw AssetError("a clip's frequency must be above 0");
  if (interleaved.size() % channels != 0) throw AssetError("a clip's samples must fill whole frames");
  auto clip = std::make_shared<AudioClip>();
  clip->frequency = frequency;
  clip->channels = channels;
  clip->samples = static_cast<int>(interleaved.size() / channels);
  clip->data = std::move(interleaved);
  return clip;
}

namespace {

std::shared_ptr<AudioClip> LoadWav(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(Assets::FullPath(path).c_str(), &format, &buffer, &bytes))
    throw AssetError("sound \"" + path + "\": " + SDL_GetError());
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq) < 0) {
    SDL_FreeWAV(buffer);
    throw AssetError("sound \"" + path + "\": " + SDL_GetError());
  }
  std::vector<Uint8> converted(static_cast<size_t>(bytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::copy(buffer, buffer + bytes, converted.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = converted.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) throw AssetError("sound \"" + path + "\": " + SDL_GetError());
  const size_t values = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float);
  const float* first = reinterpret_cast<const float*>(converted.data());
  const size_t whole = values - values % format.channels;
  return AudioClip::FromSamples(std::vector<float>(first, first + whole), format.channels, format.freq);
}

std::shared_ptr<AudioClip> LoadOgg(const std::string& path) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_filename(Assets::FullPath(path).c_str(), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) throw AssetError("sound \"" + path + "\" is not a readable OGG Vorbis file");
  std::vector<float> values(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < values.size(); ++i) values[i] = decoded[i] / 32768.0f;
  std::free(decoded);
  return AudioClip::FromSamples(std::move(values), channels, rate);
}

std::shared_ptr<Asset> LoadClip(const std::string& path) {
  if (!Assets::Exists(path)) throw AssetError("sound \"" + path + "\" not found under " + Assets::root());
  if (path.ends_with(".wav")) return LoadWav(path);
  if (path.ends_with(".ogg")) return LoadOgg(path);
  throw AssetError("sound \"" + path + "\": only .wav and .ogg files are read");
}

}  // namespace

ZUDAV_REGISTER(AudioClipAsset) { Assets::RegisterLoader(typeid(AudioClip), &LoadClip); }

}  // namespace zudav
