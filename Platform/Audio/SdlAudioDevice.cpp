#include "Platform/Audio/SdlAudioDevice.h"

#include <SDL.h>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Log.h"

namespace zudav {
namespace {
void Pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = 1024;  // about 21 ms: short enough for one-shots to feel immediate
  want.callback = &Pull;
  want.userdata = &mixer;
  // No allowed changes: SDL converts to whatever the card wants, so the mixer keeps one format.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (id == 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  device->device_ = id;
  SDL_PauseAudioDevice(id, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace zudav
