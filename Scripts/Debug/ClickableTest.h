#pragma once
// A test object that plays a sound and vanishes when a notebook is clicked while the player stands
// within 10 units of it.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/SceneObject.h"

namespace zudav {

class AudioClip;
class AudioSource;

class ClickableTest : public Component {
 public:
  Ref<AudioSource> test;
  std::shared_ptr<AudioClip> testHit;

  void Start() override;
  void Update() override;

 private:
  Ref<SceneObject> player;  // the object tagged "Player", if there is one
};

}  // namespace zudav
