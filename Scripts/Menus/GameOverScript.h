#pragma once
// The game-over screen: one of five pictures, or rarely a special one that grows, turns red and
// sounds before the game closes; an ordinary picture moves on to the next scene after 5 s.
#include <array>
#include <memory>
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioSource;
class Image;
class Sprite;

class GameOverScript : public Component {
 public:
  std::array<std::shared_ptr<Sprite>, 5> images;  // a scene must give all five
  std::shared_ptr<Sprite> rare;
  std::string LoadScene;

  void Start() override;
  void Update() override;

 private:
  static constexpr float kRareFrom = 98;  // draws of this or more show the special picture

  Ref<Image> image;
  float delay = 0;
  float chance = 0;
  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
