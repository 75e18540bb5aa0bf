#pragma once
// A machine that plays its own clip and deafens the teacher for 30 s: the tape player (used with
// the tape) and the pay phone (used with a quarter). The clip sounds only while the teacher is deaf
// and the game runs.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioSource;
class Sprite;
class SpriteRenderer;
class VelkoScript;

class TapePlayerScript : public Component {
 public:
  std::shared_ptr<Sprite> closedSprite;  // the machine in use
  Ref<SpriteRenderer> sprite;
  Ref<VelkoScript> velko;

  void Start() override;
  void Update() override;
  void Play();

 private:
  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
