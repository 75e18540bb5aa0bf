#pragma once
// The recordings machine: plays one of its five old recordings, which the teacher hears.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;
class Sprite;
class SpriteRenderer;
class VelkoScript;

class TapePlayerRecordingsScript : public Component {
 public:
  std::shared_ptr<Sprite> closedSprite;  // the machine playing
  Ref<SpriteRenderer> sprite;
  std::array<std::shared_ptr<AudioClip>, 5> recordings{};
  Ref<VelkoScript> velko;

  void Start() override;
  void Play();

 private:
  int audVal = 0;  // the recording last played
  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
