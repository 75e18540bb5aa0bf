#pragma once
// Moves a speaking character's mouth by the loudness of its voice: by swapping mouth sprites
// (closed first, widest last) or by posing an animation at a fraction of its length.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Animator;
class AudioSource;
class Image;
class Sprite;
class SpriteRenderer;

class LipSync : public Component {
 public:
  bool useSprites = false;
  bool altSprites = false;  // take the mouths from syncedAltSprites
  // The loudness scale and the silence cut at once: silent below a mean sample of its square.
  float volumeThreshold = 0.1f;
  std::string animName;
  std::vector<std::shared_ptr<Sprite>> syncedSprites;
  std::vector<std::shared_ptr<Sprite>> syncedAltSprites;
  Ref<AudioSource> audioDevice;

  void Start() override;
  void Update() override;

 private:
  float GetVolumeLevel() const;  // 0 to 1

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Image> image;
  Ref<Animator> animator;
};

}  // namespace zudav
