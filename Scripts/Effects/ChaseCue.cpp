#include "Scripts/Effects/ChaseCue.h"

#include <cmath>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/PostProcessLayer.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"

namespace zudav {

float ChaseCue::closeness() const {
  if (!velko || !player || !velko->canChase || !velko->gameObject().activeInHierarchy()) return 0;
  const float d = glm::distance(velko->transform().position(), player->transform().position());
  return math::Clamp01((range - d) / std::max(range - near, 0.001f));
}

void ChaseCue::Start() {
  if (grading) baseVignette_ = grading->vignette;
}

void ChaseCue::Update() {
  const float c = closeness();
  const float pitch = 1 + fasterBy * c;
  if (heartbeat) {
    if (c > 0 && !heartbeat->isPlaying()) {
      heartbeat->Play();
      beat_ = 0;
    }
    if (c <= 0 && heartbeat->isPlaying()) heartbeat->Stop();
    heartbeat->volume = c;
    heartbeat->pitch = pitch;
  }
  // The beat is kept by game time beside the clip (which starts with a beat), not read from the
  // sound card's clock, so that what is drawn is the same on every run.
  const float length = heartbeat && heartbeat->clip ? heartbeat->clip->length() : 0;
  if (length > 0 && c > 0) beat_ = std::fmod(beat_ + Time::deltaTime * pitch / length, 1.0f);
  if (!grading) return;
  // Darkest on the beat, easing off over the next third of it.
  const float pulse = c > 0 ? std::max(0.0f, 1 - 3 * beat_) : 0;
  grading->vignette = baseVignette_ + vignettePulse * c * pulse;
}

ZUDAV_REGISTER(ChaseCue) {
  Register<ChaseCue>("ChaseCue")
      .Field("velko", &ChaseCue::velko).Required()
      .Field("player", &ChaseCue::player).Required()
      .Field("heartbeat", &ChaseCue::heartbeat).Required()
      .Field("grading", &ChaseCue::grading)
      .Field("range", &ChaseCue::range)
      .Field("near", &ChaseCue::near)
      .Field("fasterBy", &ChaseCue::fasterBy)
      .Field("vignettePulse", &ChaseCue::vignettePulse);
}

}  // namespace zudav
