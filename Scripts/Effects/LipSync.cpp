/*
 * Samples the voice's output level each frame and turns it into a sprite index or a position in an
 * animation. Start looks up only the components of the chosen mode, so useSprites has to be set
 * before it runs. While the source is not playing, Update leaves the mouth as it last was.
 */
#include "Scripts/Effects/LipSync.h"

#include <cmath>

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Image.h"

namespace zudav {

void LipSync::Start() {
  if (useSprites) {
    spriteRenderer = GetComponent<SpriteRenderer>();
    image = GetComponent<Image>();
  } else {
    animator = GetComponent<Animator>();
  }
}

void LipSync::Update() {
  if (!audioDevice->isPlaying()) return;
  const float v = GetVolumeLevel();
  if (!useSprites) {
    if (!animator) return;
    const float p = math::Clamp01(v < volumeThreshold ? 1 - v : v);
    animator->Play(animName, -1, p);
    return;
  }
  // The index counts the list shown, so an alternative set shorter than the main one is never
  // read past its end.
  const auto& sprites = altSprites ? syncedAltSprites : syncedSprites;
  const int n = static_cast<int>(sprites.size());
  if (n == 0) return;
  // With 5 sprites, v = 0.6 gives floor(0.6 * 4) = 2; the widest mouth needs v = 1.
  int i = v < volumeThreshold ? 0 : static_cast<int>(std::floor(v * static_cast<float>(n - 1)));
  // A frame of 0.1 s or longer shows the next mouth instead, wrapping from the last to the first.
  if (Time::deltaTime >= 0.1f) i = (i + 1) % n;
  if (spriteRenderer) spriteRenderer->sprite = sprites[i];
  if (image) image->sprite = sprites[i];
}

// With a threshold of 0.1, an output level of 0.06 gives 0.6, and 0.1 or more gives 1.
float LipSync::GetVolumeLevel() const { return math::Clamp01(audioDevice->GetOutputLevel() / volumeThreshold); }

ZUDAV_REGISTER(LipSync) {
  Register<LipSync>("LipSync")
      .Field("useSprites", &LipSync::useSprites)
      .Field("altSprites", &LipSync::altSprites)
      .Field("volumeThreshold", &LipSync::volumeThreshold)
      .Field("animName", &LipSync::animName)
      .Field("syncedSprites", &LipSync::syncedSprites)
      .Field("syncedAltSprites", &LipSync::syncedAltSprites)
      .Field("audioDevice", &LipSync::audioDevice).Required();
}

}  // namespace zudav
