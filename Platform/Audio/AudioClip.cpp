#include "Platform/Audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Platform/Serialization/Registry.h"

#include <vorbis/vorbisfile.h>

namespace zudav {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int frequency) {
  if (channels < 1 || channels > 8) throw AssetError("a clip has 1 to 8 channels, not " + std::to_string(channels));
  if (frequency <= 0) throw AssetError("a clip's frequency must be above 0");
  if (interleaved.size() % channels != 0) throw AssetError("a clip's samples must fill whole frames");
  // A float file may hold values that are no number; they would spread through every mix and level.
  for (float& v : interleaved)
    if (!std::isfinite(v)) v = 0;
  auto clip = std::make_shared<AudioClip>();
  clip->frequency = frequency;
  clip->channels = channels;
  clip->samples = static_cast<int>(interleaved.size() / channels);
  clip->data = std::move(interleaved);
  return clip;
}

namespace {
constexpr int kLevelBlock = 16;
}  // namespace

double AudioClip::LevelSum(double from, double to) const {
  if (samples <= 0 || channels <= 0) return 0;
  const int blocks = (samples + kLevelBlock - 1) / kLevelBlock;
  if (levelSums_.empty()) {
    levelSums_.assign(static_cast<size_t>(blocks) + 1, 0.0);
    for (int i = 0; i < samples; ++i) levelSums_[i / kLevelBlock + 1] += std::abs(data[static_cast<size_t>(i) * channels]);
    for (int b = 0; b < blocks; ++b) levelSums_[b + 1] += levelSums_[b];
  }
  // Within a block the sizes count as spread evenly.
  const auto before = [&](double x) {
    x = std::clamp(x, 0.0, static_cast<double>(samples));
    const int b = std::min(static_cast<int>(x) / kLevelBlock, blocks - 1);
    const double start = static_cast<double>(b) * kLevelBlock;
    const double width = std::min(static_cast<double>(kLevelBlock), samples - start);
    return levelSums_[b] + (levelSums_[b + 1] - levelSums_[b]) * (x - start) / width;
  };
  return to > from ? before(to) - before(from) : 0.0;
}

namespace {

// SDL allocates what a chunk's header claims before it reads the chunk, so a damaged header could
// ask for gigabytes; every chunk must fit in the file.
bool ChunksFit(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
  for (size_t at = 12; at < bytes.size();) {
    if (bytes.size() - at < 8) return false;
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 4 + i])); };
    const uint64_t length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    if (length > bytes.size() - at - 8) return false;
    at += 8 + length + (length & 1);
  }
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::DecodeWav(const std::string& bytes, const std::string& label) {
  if (!ChunksFit(bytes)) throw AssetError("sound \"" + label + "\" is not a whole RIFF WAVE file");
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &buffer, &length))
    throw AssetError("sound \"" + label + "\": " + SDL_GetError());
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq) < 0) {
    SDL_FreeWAV(buffer);
    throw AssetError("sound \"" + label + "\": " + SDL_GetError());
  }
  std::vector<Uint8> converted(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::copy(buffer, buffer + length, converted.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = converted.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) throw AssetError("sound \"" + label + "\": " + SDL_GetError());
  const size_t values = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float);
  const float* first = reinterpret_cast<const float*>(converted.data());
  const size_t whole = values - values % format.channels;
  return AudioClip::FromSamples(std::vector<float>(first, first + whole), format.channels, format.freq);
}

namespace {

// vorbisfile reads the file's bytes in memory through this, as a stream: it never needs to seek to
// decode from start to end, and its seeking open (which bisects a file for its links) is where a
// damaged file costs most.
struct OggBytes {
  const std::string& bytes;
  size_t at = 0;
};
size_t ReadOgg(void* out, size_t size, size_t count, void* source) {
  auto& s = *static_cast<OggBytes*>(source);
  const size_t n = std::min(size * count, s.bytes.size() - s.at);
  std::copy_n(s.bytes.data() + s.at, n, static_cast<char*>(out));
  s.at += n;
  return size ? n / size : 0;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::DecodeOgg(const std::string& bytes, const std::string& label) {
  const auto unreadable = [&] { return AssetError("sound \"" + label + "\" is not a readable OGG Vorbis file"); };
  OggBytes source{bytes};
  OggVorbis_File file{};
  // Cleared on every way out, a failed open too: the library may hold a header's parts by then.
  std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> guard(&file, ov_clear);
  if (ov_open_callbacks(&source, &file, nullptr, 0, ov_callbacks{ReadOgg, nullptr, nullptr, nullptr}) != 0) throw unreadable();
  const vorbis_info* info = ov_info(&file, -1);
  if (!info) throw unreadable();
  // A chained file may change its layout between links; the first link's decides, and a link that
  // differs ends the clip rather than garbling it.
  const int channels = info->channels;
  const long rate = info->rate;
  if (channels < 1 || channels > 8 || rate <= 0 || rate > 384000) throw unreadable();
  std::vector<float> values;
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    const long frames = ov_read_float(&file, &pcm, 4096, &link);
    if (frames == OV_HOLE) continue;  // a gap in the data: the decoder resyncs
    if (frames < 0) throw unreadable();
    if (frames == 0) break;
    const vorbis_info* now = ov_info(&file, link);
    if (!now || now->channels != channels) break;
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) values.push_back(std::clamp(pcm[c][f], -1.0f, 1.0f));
  }
  return AudioClip::FromSamples(std::move(values), channels, static_cast<int>(rate));
}

namespace {

std::shared_ptr<Asset> LoadClip(const std::string& path) {
  if (!path.ends_with(".wav") && !path.ends_with(".ogg")) throw AssetError("sound \"" + path + "\": only .wav and .ogg files are read");
  // A package may ship its sounds compressed: "X.wav" is then read from "X.ogg" (the web build's).
  if (path.ends_with(".wav") && !Assets::Exists(path)) {
    const std::string ogg = path.substr(0, path.size() - 4) + ".ogg";
    if (Assets::Exists(ogg)) return AudioClip::DecodeOgg(Assets::ReadText(ogg), ogg);
  }
  const std::string bytes = Assets::ReadText(path);
  return path.ends_with(".wav") ? AudioClip::DecodeWav(bytes, path) : AudioClip::DecodeOgg(bytes, path);
}

}  // namespace

ZUDAV_REGISTER(AudioClipAsset) { Assets::RegisterLoader(typeid(AudioClip), &LoadClip); }

}  // namespace zudav
