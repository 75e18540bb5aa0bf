/*
 * Enabled listeners stand on the mixer's list in the order they were enabled; distance fading
 * measures from the first one there.
 */
#include "Platform/Audio/AudioListener.h"

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void AudioListener::OnEnable() { Engine::Current().Get<AudioMixer>().AddListener(*this); }
void AudioListener::OnDisable() { Engine::Current().Get<AudioMixer>().RemoveListener(*this); }

ZUDAV_REGISTER(AudioListener) { Register<AudioListener>("AudioListener"); }

}  // namespace zudav
