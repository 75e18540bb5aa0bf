#pragma once
// An ending: the player walks into its volume, a sound plays, and when it is over the game closes.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioSource;

class Script : public Component {
 public:
  Ref<AudioSource> audioDevice;

  void OnTriggerEnter(Collider& other) override;
  void Update() override;

 private:
  bool played = false;  // the ending happens once a scene
};

}  // namespace zudav
