#include "Scripts/Effects/ChaseCue.h"

#include <cmath>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneObject.h"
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
  if (heartbeat) {
    if (c > 0 && !heartbeat->isPlaying()) heartbeat->Play();
    if (c <= 0 && heartbeat->isPlaying()) heartbeat->Stop();
    heartbeat->volume = c;
    heartbeat->pitch = 1 + fasterBy * c;
  }
  if (!grading) return;
  // Darkest on the beat (the clip starts with it), easing off over the next third of it.
  float beat = 0;
  if (heartbeat && heartbeat->clip && heartbeat->isPlaying() && heartbeat->clip->length() > 0)
    beat = std::max(0.0f, 1 - 3 * heartbeat->time() / heartbeat->clip->length());
  grading->vignette = baseVignette_ + vignettePulse * c * beat;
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
